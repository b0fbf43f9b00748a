/*
 * Builds the purchase dialog for a product and carries the purchase through. A subclass hands its
 * picture to Init, which lays out the texts, the price and either a working buy button or a
 * warning, and may attach a discount panel. Buying at full price and finishing the discount's
 * video both end in Buy, which places the order and closes the dialog. The buttons stay disabled
 * until AfterPopup and are disabled again on the way out.
 */
#include "defence_screens/store/buy_popups.h"

#include "data/player_prefs_manager.h"
#include "defence/currency_row.h"
#include "defence_screens/store/discount_popup.h"
#include "defence_screens/store/tank_preview.h"
#include "display/font_label_factory.h"
#include "display/icon_text_button.h"
#include "framework/game_camera.h"
#include "framework/i18n.h"
#include "shell/popups/answer_buttons.h"
#include "shell/triggers.h"
#include "weapons/weapon_image_view.h"

namespace Game {
namespace {

constexpr float SideMargin = 48;
/// How much of the discount panel's rise the dialog follows.
constexpr float FollowShare = 0.6f;

struct Warning {
    const char* TextId;
    int FontSize = Constants::FontSize24;
};

// Money is checked before the garage, so a player short of both is told about the money. With a
// price of 500 gold coins and 10 TStones and a purse of 400 and 10, only the gold coins are
// lacking and the second case applies.
std::optional<Warning> WarningFor(Price price, Price purse, bool hasGarageSpace) {
    const bool lacksGoldCoins = purse.GoldCoins < price.GoldCoins;
    const bool lacksTStones = purse.TStones < price.TStones;
    if (lacksGoldCoins && lacksTStones) return Warning{"NotEnoughGoldCoinAndTStone"};
    if (lacksGoldCoins) return Warning{"NotEnoughGoldCoin", Constants::FontSize28};
    if (lacksTStones) return Warning{"NotEnoughTStone"};
    if (!hasGarageSpace) return Warning{"NotGarageSpace"};
    return std::nullopt;
}

float ContentWidth() { return GameCamera::Default().Width() - 2 * SideMargin; }

}  // namespace

BaseBuyStuffPopup::BaseBuyStuffPopup(std::unique_ptr<const IStoreItem> item)
    : DialogWithOffer(ExtendType::Center, FollowShare),
      _item(std::move(item)),
      _frame(AddChild(Make<NineGridContainer>(NineGridContainer::BrownFrame))),
      _content(AddChild(Make<Column>())) {}

void BaseBuyStuffPopup::LayOutUnderPicture() {
    const Price price = _item->FullPrice();
    const Price purse = PlayerPurse();
    const bool hasGarageSpace = !PlayerPrefsManager::GetAvailableGarageLocs().empty();

    _content->Append(FontLabelFactory::Default(_item->Name(), Constants::FontSize32, GameColors::BrownText), GapV);
    const auto priceRow = _content->Append(Make<CurrencyRow>(GameColors::BrownText), GapV);
    priceRow->SetPrice(price.GoldCoins, price.TStones);
    priceRow->CenterOn(0);
    AppendText(_item->Desc(), Constants::FontSize28, GameColors::BrownText, 2 * GapV);

    const std::optional<Warning> warning = WarningFor(price, purse, hasGarageSpace);
    if (warning) AppendText(I18N::Translate(warning->TextId), warning->FontSize, GameColors::RedText, 3 * GapV);
    AppendButtons(!warning);

    // Only now is the content's height known. The column starts at the frame's upper edge, half
    // the frame's height above its centre.
    _frame->SetWidthHeight(ContentWidth(), _content->Height() + Padding);
    _content->SetY(_frame->Height() / 2);

    // A bargain for a piece with nowhere to go would be money thrown away.
    if (const std::optional<Price> offer = DiscountOffer(price, purse); offer && hasGarageSpace) OfferDiscount(*offer);
}

void BaseBuyStuffPopup::AppendText(const std::string& text, int fontSize, Color color, float gapAbove) {
    _content->Append(FontLabelFactory::CreateFixedWidth(text, fontSize, color, ContentWidth() - 2 * Padding, false),
                     gapAbove);
}

void BaseBuyStuffPopup::AppendButtons(bool canBuy) {
    // Agree is created even when nothing can be bought, because the code below and
    // SwitchBtnsTouchable use it. It is merely hidden, and the remaining button moves to the
    // middle.
    _buttons = _content->Append(Make<AnswerButtons>("Buy", canBuy ? "Cancel" : "Leave"), canBuy ? 2 * GapV : GapV);
    if (!canBuy) {
        _buttons->Agree->SetVisible(false);
        _buttons->Decline->SetX(0);
    }
    Hold(_buttons->Agree->SignalRelease.Connect([this] { OnBuy(); }));
    Hold(_buttons->Decline->SignalRelease.Connect([this] { SequentiallyClose(); }));
    SwitchBtnsTouchable(false);
}

void BaseBuyStuffPopup::OfferDiscount(Price offer) {
    const auto panel = Make<VideoRewardsBuyStuffPopup>(ContentWidth(), _item->FullPrice(), offer);
    // The discounted amounts are captured here, so Buy passes them to the order in place of the
    // full price.
    panel->OnVideoFinished(Guard([this, goldCoins = SecureInt(offer.GoldCoins), tStones = SecureInt(offer.TStones)] {
        Buy(goldCoins, tStones);
    }));
    SetOffer(panel);
}

void BaseBuyStuffPopup::AfterPopup() {
    // _buttons is set only through Init, so a subclass has to call that in its constructor.
    SwitchBtnsTouchable(true);
    DialogWithOffer::AfterPopup();
}

void BaseBuyStuffPopup::SwitchBtnsTouchable(bool areTouchable) {
    _buttons->Agree->SetEnabled(areTouchable);
    _buttons->Decline->SetEnabled(areTouchable);
}

void BaseBuyStuffPopup::OnBuy() {
    const Price price = _item->FullPrice();
    Buy(SecureInt(price.GoldCoins), SecureInt(price.TStones));
}

// Checks nothing itself. Agree is visible only if WarningFor found no obstacle, and a discount is
// offered only if the purse covers it; both were decided when the dialog was laid out.
void BaseBuyStuffPopup::Buy(const SecureInt& goldCoins, const SecureInt& tStones) {
    _item->Order(goldCoins, tStones);
    Triggers::Instance().TriggerUpdateGoldCoinAndTStoneDisplaying(true);
    SequentiallyClose();
}

void BaseBuyStuffPopup::SequentiallyClose() {
    SwitchBtnsTouchable(false);
    // Close goes in as a callback, so the discount panel is dealt with before the dialog itself.
    WithdrawOffer([this] { Close(); });
}

// Takes a copy of the item, as the dialog outlives the temporary that ArmsStoreListView passes in.
BuyWeaponPopup::BuyWeaponPopup(const ArmsStoreItem& item) : BaseBuyStuffPopup(std::make_unique<ArmsStoreItem>(item)) {
    Init(WeaponImageView::Create(item.WeaponId()));
}

BuyTankPopup::BuyTankPopup(const VehicleStoreItem& item) : BaseBuyStuffPopup(std::make_unique<VehicleStoreItem>(item)) {
    Init(Make<TankPreview>(item.Look()));
}

}  // namespace Game
