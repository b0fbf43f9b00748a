/*
 * Gathers colliders from the layers of the current map and tells which of them a hitter touches.
 * The queries collect through a filter; CollisionHandler then narrows the candidates by a hit
 * test, and after that by its memory of earlier hits.
 */
#include "battlefield/collision.h"

#include <algorithm>

#include "battlefield/map/collider_layer.h"
#include "battlefield/map/tile_map_manager.h"

namespace Game {
namespace {

// Each distance is worked out once, not at every comparison. The stable sort keeps equally distant
// keys in the order in which they were collected.
void SortNearestFirst(std::vector<IBattleKey*>& keys, Vector2 from) {
    std::vector<std::pair<float, IBattleKey*>> measured;
    measured.reserve(keys.size());
    for (IBattleKey* key : keys) measured.emplace_back(Distance(key->GetPosition(), from), key);
    std::ranges::stable_sort(measured, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::transform(measured, keys.begin(), [](const auto& entry) { return entry.second; });
}

std::vector<IBattleKey*> BattleKeysOf(std::initializer_list<ColliderLayer*> layers, const ICollider* filter,
                                      bool sortByDistance) {
    std::vector<IBattleKey*> keys;
    for (ColliderLayer* layer : layers) layer->CollectBattleKeys(filter, keys);
    if (sortByDistance && filter && TileMapManager::Current().IsPositionInsideMap(filter->GetPosition())) {
        SortNearestFirst(keys, filter->GetPosition());
    }
    return keys;
}

}  // namespace

namespace CollisionManager {

std::vector<ICollider*> GetAllCollider(const ICollider* filter) {
    std::vector<ICollider*> found;
    for (ColliderLayer* layer : TileMapManager::Current().GetColliderLayers()) layer->CollectAll(filter, found);
    return found;
}

std::vector<ICollider*> GetCollidersNear(Vector2 center, float reach, const ICollider* filter) {
    std::vector<ICollider*> found;
    for (ColliderLayer* layer : TileMapManager::Current().GetColliderLayers()) {
        layer->CollectNear(center, reach, filter, found);
    }
    return found;
}

// With radii of 20 and 15 and a tolerance of 5, the centres must be less than 30 apart; exactly 30
// is a miss. A negative tolerance lets near misses count.
bool HitTest(const IHitter& hitter, const ICollider& hitten, float tolerance) {
    return hitter.IsOnDisplay() && hitten.IsOnDisplay() && hitter.IsInMyCollisionLayer(hitten) &&
           Distance(hitter.GetPosition(), hitten.GetPosition()) < hitter.Radius() + hitten.Radius() - tolerance;
}

std::vector<IBattleKey*> GetAllBattleKeys(const ICollider* filter, bool sortByDistance) {
    const TileMapManager& map = TileMapManager::Current();
    return BattleKeysOf({&map.TankLayer(), &map.BuildingLayer()}, filter, sortByDistance);
}

std::vector<IBattleKey*> GetAllTanks(const ICollider* filter, bool sortByDistance) {
    return BattleKeysOf({&TileMapManager::Current().TankLayer()}, filter, sortByDistance);
}

std::vector<IBattleKey*> GetAllCastleWallParts(const ICollider* filter, bool sortByDistance) {
    return BattleKeysOf({&TileMapManager::Current().BuildingLayer()}, filter, sortByDistance);
}

IBattleKey* GetNearestEnemy(const ICollider& seeker) {
    const std::vector<IBattleKey*> enemies = GetAllBattleKeys(&seeker, false);
    if (enemies.empty()) return nullptr;
    const Vector2 from = seeker.GetPosition();
    // Matches the sorted query, which leaves the keys unsorted for a position outside the map.
    // Below, the first of several equal minimums wins, as it does in the stable sort.
    if (!TileMapManager::Current().IsPositionInsideMap(from)) return enemies.front();
    return std::ranges::min(enemies, {}, [&](const IBattleKey* enemy) { return Distance(enemy->GetPosition(), from); });
}

}  // namespace CollisionManager

std::vector<ICollider*> CollisionHandler::CollideUpdate(const ICollider* filter, bool stopAtFirst, float tolerance) {
    // A negative tolerance widens what counts as a hit, so the search must widen too: radius 20
    // and tolerance -10 search within 30. A positive one leaves the reach alone, and HitTest
    // narrows the result.
    const float reach = _hitter.Radius() + std::max(-tolerance, 0.0f);
    return CollideUpdate(CollisionManager::GetCollidersNear(_hitter.GetPosition(), reach, filter), stopAtFirst,
                         tolerance);
}

std::vector<ICollider*> CollisionHandler::CollideUpdate(const std::vector<ICollider*>& candidates, bool stopAtFirst,
                                                        float tolerance, const HitTestDelegate& hitTest) {
    std::vector<ICollider*> hits;
    for (ICollider* candidate : candidates) {
        // The hit test comes first, since AddHitten records the candidate; the other way round, a
        // miss would bar a later hit. With stopAtFirst the candidates after the first hit stay
        // unrecorded, and can still be hit on a later call.
        if (!hitTest(_hitter, *candidate, tolerance) || !AddHitten(*candidate)) continue;
        hits.push_back(candidate);
        if (stopAtFirst) break;
    }
    return hits;
}

bool CollisionHandler::AddHitten(ICollider& hitten) {
    if (std::ranges::count(_alreadyCollided, &hitten, &Weak<ICollider>::Get) > 0) return false;
    _alreadyCollided.emplace_back(&hitten);
    return true;
}

}  // namespace Game
