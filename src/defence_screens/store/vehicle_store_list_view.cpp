/*
 * Turns the products that TankDecoConfig sells into a two-column list of cards. The constructor
 * reads them once into _products, and a cell's index is its product's index there, both for
 * drawing the card and for opening the buying popup.
 */
#include "defence_screens/store/vehicle_store_list_view.h"

#include <algorithm>

#include "battlefield/tank/tank_deco_config.h"
#include "defence/currency_row.h"
#include "defence_screens/store/buy_popups.h"
#include "defence_screens/store/tank_preview.h"
#include "display/font_label_factory.h"

namespace Game {
namespace {

constexpr int Columns = 2;

/// From the top: the tank, its name, and the two prices, which start at the same x.
class TankCell final : public StoreCell {
public:
    explicit TankCell(const VehicleStoreItem& item) : StoreCell(NineGridContainer::GreenFrame) {
        constexpr float NameToPrice = 26.4f;
        constexpr CurrencyIcons Icons;

        const auto tank = AddChild(Make<TankPreview>(item.Look()));
        // The card is laid out around y = 0, with the tank above and the texts below. A tank 80
        // high has its centre at 40 + 24 = 64, which leaves a gap of 24 under it.
        tank->SetY(tank->Height() / 2 + Gap);
        const auto name =
            AddChild(FontLabelFactory::Default(item.Name(), Constants::FontSize28, GameColors::GreenText));
        name->SetAnchor(0.5f, 1);

        const auto goldCoins = AddAmount(Icons.GoldCoin, item.FullPrice().GoldCoins);
        const auto tStones = AddAmount(Icons.TStone, item.FullPrice().TStones);
        // The wider amount is centred and the other shares its left edge: widths of 100 and 60
        // both start at -50.
        const float left = -std::max(goldCoins->Width(), tStones->Width()) / 2;
        goldCoins->SetPosition(left, -name->TextRect().height - NameToPrice);
        tStones->SetPosition(left, goldCoins->Y() - goldCoins->Height() / 2 - Gap);
    }

private:
    Ref<IconText> AddAmount(const char* iconName, int amount) {
        return AddChild(MakeAmountText(iconName, std::to_string(amount), GameColors::GreenText));
    }
};

}  // namespace

VehicleStoreListView::VehicleStoreListView(float width, float height) : StoreListView(width, height, Columns) {
    for (const SecureString& product : TankDecoConfig::StoreSells()) {
        _products.emplace_back(StoreTankProductModel::FromSecureString(product));
    }
}

Ref<QorListCell> VehicleStoreListView::CreateCell(int index) { return Make<TankCell>(_products[index]); }

void VehicleStoreListView::OnCellClicked(int index, QorListCell&) { ShowPopup(*Make<BuyTankPopup>(_products[index])); }

}  // namespace Game
