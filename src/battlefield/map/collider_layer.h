#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battlefield/collider.h"

namespace Game {

/// A layer that keeps its colliders filed by place, so that a shot is tested against its neighbours and not against
/// the whole battle. Children that are not colliders are left alone.
///
/// A child is filed again at the first query after it has moved or been scaled.
class ColliderLayer final : public QorContainer {
public:
    explicit ColliderLayer(Vector2 mapSize);

    // Each appends to `found`, from back to front, leaving out the filter's partners.
    void CollectAll(const ICollider* filter, std::vector<ICollider*>& found);
    void CollectNear(Vector2 center, float reach, const ICollider* filter, std::vector<ICollider*>& found);
    void CollectBattleKeys(const ICollider* filter, std::vector<IBattleKey*>& found);

    /// Draws whatever stands lower on the screen in front.
    void SortByDepth();

private:
    struct Entry {
        Node* Child = nullptr;
        ICollider* Collider = nullptr;
        IBattleKey* BattleKey = nullptr;
        /// Rises from back to front.
        int64_t Order = 0;
        std::vector<Entry*>* Cell = nullptr;
        bool IsNew = true;
        bool IsStale = false;
    };

    void OnChildAdded(Node& child) override;
    void OnChildRemoved(Node& child) override;
    void OnChildMovedOrScaled(Node& child) override;

    void Renumber();
    void Refresh();
    void File(Entry& entry);
    Vector2Int CellAt(Vector2 position) const;

    const Vector2Int _cellCount;
    /// Those at the rim also hold what lies outside the map.
    std::vector<std::vector<Entry*>> _cells;
    std::unordered_map<const Node*, Entry> _entries;
    std::vector<Entry*> _stale;
    /// Kept to spare each query an allocation.
    std::vector<const Entry*> _near;
    /// How far a collider can reach out of its cell.
    float _largestRadius = 0;
    int64_t _backOrder = 0;
    int64_t _frontOrder = 0;
};

}  // namespace Game
