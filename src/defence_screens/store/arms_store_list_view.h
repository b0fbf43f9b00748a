/*
 * Supplies StoreListView with the row count, the fixed row height, the cells and the click
 * handling for a list of weapons on sale.
 */
#pragma once

#include "defence_screens/store/store_list_view.h"

namespace Game {

/// Sells weapon buttons.
class ArmsStoreListView final : public StoreListView {
public:
    ArmsStoreListView(float width, float height) : StoreListView(width, height, 1) {}

private:
    float CellHeight() const override { return 132; }
    int CellCount() const override;
    Ref<QorListCell> CreateCell(int index) override;
    void OnCellClicked(int index, QorListCell& cell) override;
};

}  // namespace Game
