#pragma once

#include <functional>
#include <vector>

#include "battlefield/collider.h"

namespace Game {

/// Finds colliders on the current map. A `filter` that is not null leaves out its own side, itself included.
/// The pointers are good for the rest of the frame.
namespace CollisionManager {

/// Layer by layer (ground, tanks, flying ammunition, sky, buildings), each from back to front.
std::vector<ICollider*> GetAllCollider(const ICollider* filter);
/// Those of them whose circle comes within `reach` of a point, in the same order. It looks only at the neighbourhood,
/// which makes it the one for every frame's work.
std::vector<ICollider*> GetCollidersNear(Vector2 center, float reach, const ICollider* filter);

/// True when both are on display, the hitter reaches the other's height, and they overlap by more than `tolerance`.
bool HitTest(const IHitter& hitter, const ICollider& hitten, float tolerance);

// Nearest first when that is asked for and the filter is inside the map; otherwise in the order above.
std::vector<IBattleKey*> GetAllBattleKeys(const ICollider* filter, bool sortByDistance);
std::vector<IBattleKey*> GetAllTanks(const ICollider* filter, bool sortByDistance);
std::vector<IBattleKey*> GetAllCastleWallParts(const ICollider* filter, bool sortByDistance);
/// The first of the sorted battle keys, without the cost of sorting them. Null when there is none.
IBattleKey* GetNearestEnemy(const ICollider& seeker);

}  // namespace CollisionManager

using HitTestDelegate = std::function<bool(const IHitter& hitter, const ICollider& hitten, float tolerance)>;

/// Remembers what one hitter has hit, so that it hits each thing once. The hitter must outlive it.
class CollisionHandler {
public:
    explicit CollisionHandler(const IHitter& hitter) : _hitter(hitter) {}

    /// The colliders that the hitter touches now and has not hit before. `filter` is usually the hitter itself; with
    /// null it hits every side.
    std::vector<ICollider*> CollideUpdate(const ICollider* filter, bool stopAtFirst, float tolerance);
    /// The same among given candidates, for a hitter that is not a circle.
    std::vector<ICollider*> CollideUpdate(const std::vector<ICollider*>& candidates, bool stopAtFirst, float tolerance,
                                          const HitTestDelegate& hitTest = CollisionManager::HitTest);

    /// Counts it as hit. False when it was already.
    bool AddHitten(ICollider& hitten);
    /// Forgets every hit.
    void Refrash() { _alreadyCollided.clear(); }

private:
    const IHitter& _hitter;
    std::vector<Weak<ICollider>> _alreadyCollided;
};

}  // namespace Game
