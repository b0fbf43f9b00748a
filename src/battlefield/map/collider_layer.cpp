/*
 * Files a layer's colliders in a grid of square cells, so that a search around a point visits only
 * the cells nearby. The child callbacks merely note what changed in `_stale`; a query calls
 * `Refresh` before it reads, which files the noted colliders anew. Cells and `_stale` hold
 * pointers into `_entries`, and an entry points back to its cell, so all three must change
 * together.
 */
#include "battlefield/map/collider_layer.h"

#include <algorithm>
#include <limits>

#include "battlefield/map/clamped_cell.h"

namespace Game {
namespace {

/// A little more than a tank, so that most queries look at four cells.
constexpr float CellSide = 128;
constexpr float MaxCellsASide = 256;

// Clamped while still a float, so a huge length can't overflow the int. A length of 1000 gives 8
// cells; 40000 would need 313 and gets 256, and the last cell takes in the rest.
int CellsAlong(float length) { return static_cast<int>(std::clamp(std::ceil(length / CellSide), 1.0f, MaxCellsASide)); }

bool Passes(const ICollider* filter, const ICollider* collider) { return !filter || !filter->IsPartner(collider); }

}  // namespace

ColliderLayer::ColliderLayer(Vector2 mapSize)
    : _cellCount{CellsAlong(mapSize.x), CellsAlong(mapSize.y)},
      _cells(static_cast<size_t>(_cellCount.x * _cellCount.y)) {}

void ColliderLayer::CollectAll(const ICollider* filter, std::vector<ICollider*>& found) {
    Refresh();
    for (const Ref<Node>& child : Children()) {
        ICollider* collider = _entries.at(child).Collider;
        if (collider && Passes(filter, collider)) found.push_back(collider);
    }
}

void ColliderLayer::CollectBattleKeys(const ICollider* filter, std::vector<IBattleKey*>& found) {
    Refresh();
    for (const Ref<Node>& child : Children()) {
        IBattleKey* key = _entries.at(child).BattleKey;
        if (key && Passes(filter, key)) found.push_back(key);
    }
}

void ColliderLayer::CollectNear(Vector2 center, float reach, const ICollider* filter, std::vector<ICollider*>& found) {
    if (_entries.empty()) return;
    Refresh();
    // Widened by the largest radius, because a collider is filed only under its own position. With
    // a reach of 50, a largest radius of 40 and a collider of radius 20 at a distance of 75, the
    // collider is inside the range of 90 but beyond its own limit of 70, so it is left out.
    const float range = reach + _largestRadius;
    const Vector2Int first = CellAt(center - Vector2{range, range});
    const Vector2Int last = CellAt(center + Vector2{range, range});
    _near.clear();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            for (const Entry* entry : _cells[y * _cellCount.x + x]) {
                const float distance = Distance(entry->Child->GetPosition(), center);
                if (distance > range || !Passes(filter, entry->Collider)) continue;
                if (distance <= reach + entry->Collider->Radius()) _near.push_back(entry);
            }
        }
    }
    // The cells were visited by place, so the order from back to front has to be restored.
    std::ranges::sort(_near, {}, &Entry::Order);
    for (const Entry* entry : _near) found.push_back(entry->Collider);
}

void ColliderLayer::SortByDepth() {
    Refresh();
    std::vector<std::pair<float, Node*>> bottoms;
    for (const Ref<Node>& child : Children()) {
        const ICollider* collider = _entries.at(child).Collider;
        const bool hasDepth = collider && child->IsVisible();
        // The greatest bottom goes first and so to the back: 300 is drawn before 120. Hidden
        // children and those that are not colliders get the lowest value and end up in front, in
        // their old order.
        bottoms.emplace_back(
            hasDepth ? child->Y() - collider->ColliderSize().y / 2 : std::numeric_limits<float>::lowest(), child);
    }
    std::ranges::stable_sort(bottoms, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<Ref<Node>> children;
    children.reserve(bottoms.size());
    for (const auto& [bottom, child] : bottoms) children.emplace_back(child);
    ReorderChildren(std::move(children));
    Renumber();
}

void ColliderLayer::OnChildAdded(Node& child) {
    // `std::unordered_map` keeps its elements in place when it grows, so the pointers in `_stale`
    // and the cells stay valid.
    Entry& entry = _entries[&child] = {.Child = &child};
    OnChildMovedOrScaled(child);
    if (Children().back() == &child) {
        entry.Order = ++_frontOrder;
    } else if (Children().front() == &child) {
        entry.Order = --_backOrder;
    } else {
        Renumber();
    }
}

void ColliderLayer::OnChildRemoved(Node& child) {
    Entry& entry = _entries.at(&child);
    if (entry.Cell) std::erase(*entry.Cell, &entry);
    if (entry.IsStale) std::erase(_stale, &entry);
    _entries.erase(&child);
    // Until the layer is empty the radius only grows; too large a value widens a search but does
    // not change its result.
    if (_entries.empty()) _largestRadius = 0;
}

void ColliderLayer::OnChildMovedOrScaled(Node& child) {
    Entry& entry = _entries.at(&child);
    if (!std::exchange(entry.IsStale, true)) _stale.push_back(&entry);
}

void ColliderLayer::Renumber() {
    _backOrder = _frontOrder = 0;
    for (const Ref<Node>& child : Children()) _entries.at(child).Order = ++_frontOrder;
}

void ColliderLayer::Refresh() {
    for (Entry* entry : _stale) {
        entry->IsStale = false;
        // Not when it was added: a node may add itself before it is whole.
        if (std::exchange(entry->IsNew, false)) {
            entry->Collider = dynamic_cast<ICollider*>(entry->Child);
            entry->BattleKey = dynamic_cast<IBattleKey*>(entry->Child);
        }
        if (entry->Collider) File(*entry);
    }
    _stale.clear();
}

void ColliderLayer::File(Entry& entry) {
    // Comes before the early return, since scaling can change the radius without changing the
    // cell.
    _largestRadius = std::max(_largestRadius, entry.Collider->Radius());
    const Vector2Int at = CellAt(entry.Child->GetPosition());
    std::vector<Entry*>& cell = _cells[at.y * _cellCount.x + at.x];
    if (entry.Cell == &cell) return;
    if (entry.Cell) std::erase(*entry.Cell, &entry);
    entry.Cell = &cell;
    cell.push_back(&entry);
}

Vector2Int ColliderLayer::CellAt(Vector2 position) const {
    return ClampedCellAt(position, {CellSide, CellSide}, _cellCount);
}

}  // namespace Game
