#pragma once

#include <string>

#include "display/icon_text.h"

namespace Game {

/// Which pictures stand for the two currencies, and how large.
struct CurrencyIcons {
    const char* GoldCoin = "img_goldCoin0000";
    const char* TStone = "img_Tstone0000";
    float Scale = 0.3f;
};

/// One amount behind its icon: `MakeAmountText(CurrencyIcons{}.TStone, "96", color)`.
Ref<IconText> MakeAmountText(const char* iconName, const std::string& text, Color color,
                             float iconScale = CurrencyIcons{}.Scale);

/// Gold coins, and T-Stones to their right: a price, a reward or what the player owns. The origin is the middle of the
/// row's left edge.
class CurrencyRow final : public QorContainer {
public:
    static constexpr float GapH = 24;

    explicit CurrencyRow(Color color, const CurrencyIcons& icons = {});

    /// An empty text leaves that currency out.
    void SetTexts(const std::string& goldCoins, const std::string& tStones);
    void SetAmounts(int goldCoins, int tStones) { SetTexts(std::to_string(goldCoins), std::to_string(tStones)); }
    /// Leaves out T-Stones where none are asked.
    void SetPrice(int goldCoins, int tStones);
    /// Keeps this much free after each amount, for a note that stands beside it.
    void SetRoomAfter(float goldCoins, float tStones);

    const IconText& GoldCoins() const { return *_goldCoins; }
    const IconText& TStones() const { return *_tStones; }
    float Width() const;
    float Height() const;
    /// With the texts that it has now.
    void CenterOn(float x) { SetX(x - Width() / 2); }

private:
    void LayOut();

    Ref<IconText> _goldCoins;
    Ref<IconText> _tStones;
    float _roomAfterGoldCoins = 0;
    float _roomAfterTStones = 0;
};

}  // namespace Game
