/*
 * Fills the discount panel: a sentence naming what is marked down, then one centred line with the
 * reduced price, then the button text. The caller passes both prices, and comparing them decides
 * the wording.
 */
#include "defence_screens/store/discount_popup.h"

#include "defence/currency_row.h"
#include "display/font_label_factory.h"
#include "display/nine_grid_container.h"
#include "framework/i18n.h"

namespace Game {
namespace {

// Assumes at least one currency is reduced, as DiscountOffer ensures. A full price of 1000 and 50
// offered at 800 and 50 leaves the TStones equal, so the text names gold coins only.
std::string OfferText(Price fullPrice, Price offer) {
    const char* markedDown = "GoldCoinAndTStone";
    if (offer.TStones == fullPrice.TStones) markedDown = "GoldCoin";
    if (offer.GoldCoins == fullPrice.GoldCoins) markedDown = "TStone";
    return I18N::Translate("DiscountBuyStuffImmediately", I18N::Translate(markedDown), I18N::Translate("MinusPrice"));
}

}  // namespace

VideoRewardsBuyStuffPopup::VideoRewardsBuyStuffPopup(float width, Price fullPrice, Price offer)
    : OfferPanel(NineGridContainer::GreenFrame, width, OfferText(fullPrice, offer), GameColors::GreenText) {
    const auto caption = Content().Append(
        FontLabelFactory::Default(I18N::Translate("MinusPrice") + ":", Constants::FontSize28, GameColors::GreenText),
        GapV);
    const auto amounts = Content().AddChild(Make<CurrencyRow>(GameColors::BrownText));
    amounts->SetPrice(offer.GoldCoins, offer.TStones);

    // Caption and amounts are centred as one row. With widths of 90 and 150 and a gap of 10 the
    // row is 250: the caption starts at -125, the amounts at -25.
    const float rowWidth = caption->TextRect().width + GapH + amounts->Width();
    caption->SetAnchor(0, 0.5f);
    caption->SetX(-rowWidth / 2);
    amounts->SetPosition(rowWidth / 2 - amounts->Width(), caption->Y());

    FinishLayout(I18N::Translate("Purchase"), GapV / 3);
}

}  // namespace Game
