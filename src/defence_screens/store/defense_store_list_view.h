#pragma once

#include "defence_screens/store/store_list_view.h"

namespace Game {

/// Sells the castle's next level.
class DefenseStoreListView final : public StoreListView {
public:
    DefenseStoreListView(float width, float height) : StoreListView(width, height, 1) {}

private:
    class UpgradeCastleCell;

    float CellHeight() const override { return 256; }
    int CellCount() const override { return 1; }
    Ref<QorListCell> CreateCell(int index) override;
    void OnCellClicked(int index, QorListCell& cell) override;

    /// Asks whether to upgrade, or says why not.
    void UpgradeCastleProcess();
    void UpgradeCastle();

    Ref<UpgradeCastleCell> _upgradeCastleCell;
};

}  // namespace Game
