/*
 * Shows a single cell for the castle's next level and runs the upgrade. A click asks Refusal
 * first, which leads either to a notice or to a confirmation; agreeing calls UpgradeCastle, which
 * triggers the upgrade and refreshes the cell. The level and the purse are read afresh at each
 * step and not stored in the view.
 */
#include "defence_screens/store/defense_store_list_view.h"

#include "data/player_prefs_manager.h"
#include "data/progress_formulas.h"
#include "defence/currency_row.h"
#include "defence_screens/store/prices.h"
#include "display/font_label_factory.h"
#include "framework/i18n.h"
#include "shell/popups/make_sure_popup.h"
#include "shell/popups/notify_popup.h"
#include "shell/triggers.h"

namespace Game {
namespace {

using namespace RamvelCastleLevelManager;

// Needs a next level to exist. Refusal and ReFresh ask IsAbleToUpgrade before calling it, and
// UpgradeCastle is reached only after Refusal found no objection.
Price NextLevelPrice() {
    const int next = PlayerPrefsManager::CastleLevelIndex() + 1;
    return {CalcLevelGoldCoinPrice(next), CalcLevelTStonePrice(next)};
}

/// The key of the reason why the castle cannot be upgraded now; null when it can.
const char* Refusal() {
    if (!IsAbleToUpgrade()) return "CastleHpIsInMaxLevel";
    // Only the first shortage is reported: with a price of 900 and 40 and a purse of 100 and 10,
    // the player hears about the gold coins, and about the TStones once the coins suffice.
    if (PlayerPurse().GoldCoins < NextLevelPrice().GoldCoins) return "NotEnoughGoldCoin";
    if (PlayerPurse().TStones < NextLevelPrice().TStones) return "NotEnoughTStone";
    return nullptr;
}

}  // namespace

/// The picture on the left; beside it the name, what the upgrade gives, and its price.
class DefenseStoreListView::UpgradeCastleCell final : public StoreCell {
public:
    UpgradeCastleCell()
        : StoreCell(NineGridContainer::BrownFrame),
          _image(AddChild(Make<QorSprite>("img_upgradeCastle0000"))),
          _name(AddChild(FontLabelFactory::Default(I18N::Translate("UpgradeCastle"), Constants::FontSize32,
                                                   GameColors::BrownText))),
          _desc(AddChild(
              FontLabelFactory::CreateFixedWidth(" ", Constants::FontSize28, GameColors::BrownText, DescWidth, false))),
          _price(AddChild(Make<CurrencyRow>(GameColors::BrownText))) {
        ReFresh();
    }

    // The positions depend on whether the price is visible, so new content needs a new layout.
    void ReFreshAndAdjust() {
        ReFresh();
        AdjustContent();
    }

private:
    static constexpr float DescWidth = 304;
    // From the picture's upper and lower edges.
    static constexpr float NameDrop = 2;
    static constexpr float PriceRise = 18;

    void ReFresh() {
        if (IsAbleToUpgrade()) {
            const int level = PlayerPrefsManager::CastleLevelIndex();
            _desc->SetText(I18N::Translate("UpgradeCastle_desc", CalcLevelHp(level), CalcLevelHp(level + 1)));
            _price->SetAmounts(NextLevelPrice().GoldCoins, NextLevelPrice().TStones);
        } else {
            // A one-way change: the branch above does not restore the colour or the price's
            // visibility.
            _desc->SetText(I18N::Translate("CastleHpIsInMaxLevel"));
            _desc->SetColor(GameColors::RedText);
            _price->SetVisible(false);
        }
    }

    void AdjustContent() override {
        StoreCell::AdjustContent();
        _image->SetX(Padding + (_image->Width() - Width()) / 2);
        // The middle of the space between picture and right padding. The cell's width and the
        // padding cancel out: with a picture 200 wide and a gap of 20 it is 110, however wide the
        // cell.
        const float textX = (_image->Width() + Gap) / 2;
        const float nameHeight = _name->TextRect().height;
        _name->SetPosition(textX, (_image->Height() - nameHeight) / 2 - NameDrop);
        _price->SetY(PriceRise - _image->Height() / 2);
        _price->CenterOn(textX);

        const float roomTop = _name->Y() - nameHeight / 2;
        // A visible price limits the description at its upper edge, a hidden one at its lower
        // edge, so the description moves into the freed room. For a price at -100 with a height of
        // 40 that is -80 or -120.
        const float roomBottom = _price->Y() + _price->Height() * (_price->IsVisible() ? 0.5f : -0.5f);
        _desc->SetPosition(textX, (roomTop + roomBottom) / 2);
    }

    Ref<QorSprite> _image;
    Ref<QorFontLabel> _name;
    Ref<QorFontLabel> _desc;
    Ref<CurrencyRow> _price;
};

Ref<QorListCell> DefenseStoreListView::CreateCell(int /*index*/) {
    // Kept so that UpgradeCastle can refresh the cell in place; one reference is enough because
    // CellCount is 1.
    _upgradeCastleCell = Make<UpgradeCastleCell>();
    return _upgradeCastleCell;
}

void DefenseStoreListView::OnCellClicked(int /*index*/, QorListCell&) { UpgradeCastleProcess(); }

void DefenseStoreListView::UpgradeCastleProcess() {
    if (const char* refusal = Refusal()) {
        ShowPopup(*Make<NotifyPopup>(I18N::Translate(refusal)));
    } else {
        ShowPopup(*Make<MakeSurePopup>(I18N::Translate("MakeSureToUpgradeCastle"), Guard([this] { UpgradeCastle(); })));
    }
}

void DefenseStoreListView::UpgradeCastle() {
    // Read before the upgrade is triggered: once the level has risen, NextLevelPrice refers to the
    // level after it.
    const Price price = NextLevelPrice();
    Triggers::Instance().TriggerUpgradeCastle(SecureInt(price.GoldCoins), SecureInt(price.TStones));
    Triggers::Instance().TriggerUpdateGoldCoinAndTStoneDisplaying(true);
    // Has to follow the upgrade, as ReFresh reads the current level again to show the next step or
    // the final notice.
    _upgradeCastleCell->ReFreshAndAdjust();
}

}  // namespace Game
