/*
 * Fills the weapon list from a fixed set of ids and opens a purchase dialog for the row that is
 * clicked. The row index picks the id both for the cell and for the dialog, so the weapon shown
 * and the weapon sold are the same.
 */
#include "defence_screens/store/arms_store_list_view.h"

#include "defence/currency_row.h"
#include "defence_screens/store/buy_popups.h"
#include "display/font_label_factory.h"
#include "weapons/weapon_image_view.h"

namespace Game {
namespace {

// The position here is the row index. CellCount follows the array's size, so another id brings
// another row without further changes.
constexpr std::array WeaponIds{"Missile", "HardMissile", "Mortar",       "Landmine",
                               "Laser",   "ChainBola",   "TankAttacker", "NinjaAttacker"};

/// The picture on the left; beside it the name over the price.
class WeaponCell final : public StoreCell {
public:
    explicit WeaponCell(const ArmsStoreItem& item)
        : StoreCell(NineGridContainer::BrownFrame),
          _image(AddChild(WeaponImageView::Create(item.WeaponId()))),
          _name(AddChild(FontLabelFactory::Default(item.Name(), Constants::FontSize32, GameColors::BrownText))),
          _price(AddChild(Make<CurrencyRow>(GameColors::BrownText))) {
        _price->SetPrice(item.FullPrice().GoldCoins, item.FullPrice().TStones);
    }

private:
    void AdjustContent() override {
        StoreCell::AdjustContent();
        // X is measured from the cell's centre: this puts the picture's left edge Padding inside
        // the cell's own.
        _image->SetX(Padding + (_image->Width() - Width()) / 2);
        const float textLeft = _image->X() + _image->Width() / 2 + Gap;
        // Anchored at its upper left corner, the name lines up with the picture's top edge, while
        // the price goes to the bottom edge.
        _name->SetAnchor(0, 1);
        _name->SetPosition(textLeft, _image->Height() / 2);
        _price->SetPosition(textLeft, (_price->Height() - _image->Height()) / 2);
    }

    Ref<WeaponImageView> _image;
    Ref<QorFontLabel> _name;
    Ref<CurrencyRow> _price;
};

}  // namespace

int ArmsStoreListView::CellCount() const { return WeaponIds.size(); }

Ref<QorListCell> ArmsStoreListView::CreateCell(int index) { return Make<WeaponCell>(ArmsStoreItem(WeaponIds[index])); }

void ArmsStoreListView::OnCellClicked(int index, QorListCell&) {
    ShowPopup(*Make<BuyWeaponPopup>(ArmsStoreItem(WeaponIds[index])));
}

}  // namespace Game
