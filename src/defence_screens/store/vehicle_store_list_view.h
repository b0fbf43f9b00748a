/*
 * Tells the base list how many cards there are, how they are spaced and what a tap does, with one
 * vector of products, filled on construction, behind the count, the cards and the taps.
 */
#pragma once

#include "defence_screens/store/store_items.h"
#include "defence_screens/store/store_list_view.h"

namespace Game {

/// Sells mercenary tanks.
class VehicleStoreListView final : public StoreListView {
public:
    VehicleStoreListView(float width, float height);

private:
    float HorizontalGap() const override { return CellGap; }
    float CellHeight() const override { return 280; }
    int CellCount() const override { return static_cast<int>(_products.size()); }
    Ref<QorListCell> CreateCell(int index) override;
    void OnCellClicked(int index, QorListCell& cell) override;

    std::vector<VehicleStoreItem> _products;
};

}  // namespace Game
