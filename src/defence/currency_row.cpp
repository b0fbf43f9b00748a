/*
 * Lays out two icon labels in a row, gold coins first. The setters for texts and room end in
 * `LayOut`, which places the T-Stones by the gold's present width and visibility, and `Width`
 * relies on that position.
 */
#include "defence/currency_row.h"

#include <algorithm>

#include "data/constants.h"

namespace Game {

Ref<IconText> MakeAmountText(const char* iconName, const std::string& text, Color color, float iconScale) {
    const auto icon = Make<QorSprite>(iconName);
    icon->SetScale(iconScale);
    auto amount = Make<IconText>(Constants::FontSize28, color, GameColors::Transparent, icon);
    amount->SetText(text);
    return amount;
}

CurrencyRow::CurrencyRow(Color color, const CurrencyIcons& icons)
    : _goldCoins(AddChild(MakeAmountText(icons.GoldCoin, "0", color, icons.Scale))),
      _tStones(AddChild(MakeAmountText(icons.TStone, "0", color, icons.Scale))) {
    // Runs the first layout, which moves the T-Stones clear of the gold.
    SetAmounts(0, 0);
}

void CurrencyRow::SetTexts(const std::string& goldCoins, const std::string& tStones) {
    _goldCoins->SetText(goldCoins);
    _goldCoins->SetVisible(!goldCoins.empty());
    _tStones->SetText(tStones);
    _tStones->SetVisible(!tStones.empty());
    LayOut();
}

void CurrencyRow::SetRoomAfter(float goldCoins, float tStones) {
    _roomAfterGoldCoins = goldCoins;
    _roomAfterTStones = tStones;
    LayOut();
}

void CurrencyRow::LayOut() {
    // A gold label 60 wide with 10 of room puts the T-Stones at 60 + 10 + 24 = 94. Without gold
    // they start at the origin.
    _tStones->SetX(_goldCoins->IsVisible() ? _goldCoins->Width() + _roomAfterGoldCoins + GapH : 0);
}

void CurrencyRow::SetPrice(int goldCoins, int tStones) {
    // Gold is shown even at 0, so a free item still has a price to read.
    SetTexts(std::to_string(goldCoins), tStones > 0 ? std::to_string(tStones) : "");
}

float CurrencyRow::Width() const {
    if (_tStones->IsVisible()) return _tStones->X() + _tStones->Width() + _roomAfterTStones;
    return _goldCoins->Width() + _roomAfterGoldCoins;
}

float CurrencyRow::Height() const { return std::max(_goldCoins->Height(), _tStones->Height()); }

}  // namespace Game
