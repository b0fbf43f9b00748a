#pragma once

#include <vector>

#include "battlefield/collision.h"
#include "data/commands.h"
#include "weapons/ammo.h"

namespace Game {

/// The base of every state of ammunition. It obeys the recycle command, and what it shows or sounds ends with it.
///
/// Damage is delivered at once, and may end the very state that deals it: a felled wall shuts every tank down. So
/// after `DamageTo`, a state asks `IsDisposed` before it goes on.
class AbstractAmmoRecyclableState : public QorState {
protected:
    explicit AbstractAmmoRecyclableState(AbstractAmmo& ammo, bool isTimeAware = true);

    /// Disposes the node when the state is left.
    template <class T>
    Ref<T> Keep(Ref<T> node) {
        _keptNodes.emplace_back(node);
        return node;
    }
    /// Keeps it, on top of the map's effects.
    template <class T>
    Ref<T> Show(Ref<T> node) {
        AddEffect(*node);
        return Keep(std::move(node));
    }

    void StartLoopSound(const std::string& soundName, Vector2Int tile);
    /// For every tick. The player's own weapon needs no such care, because the camera follows the player.
    void TrackLoopSound(Vector2Int tile);

    void OnExit() final;

private:
    Ref<IState> ProcessAmmoCommand(const AmmoCommand& command);
    static void AddEffect(Node& node);

    AbstractAmmo& _recyclable;
    std::vector<Ref<Node>> _keptNodes;
    std::optional<int> _loopSoundId;
};

/// Ammunition on the map, which hits each thing that it touches once, and never hits back what has hit it.
class AbstractAmmoContactState : public AbstractAmmoRecyclableState {
protected:
    /// Touching is only looked for every few frames, and takes a little overlap.
    static constexpr int ContactFrames = 3;
    static constexpr float ContactTolerance = 5;

    explicit AbstractAmmoContactState(AbstractAmmo& ammo);

    /// Of the other sides. Empty between two looks.
    std::vector<ICollider*> NewContacts(bool stopAtFirst = false);
    /// Each damages the other. True when that is the end of this one.
    bool TradeBlows(ICollider& other);
    /// Answers a hit that has been taken. By default the ammunition is none the worse for it.
    virtual Ref<IState> OnDamaged(float /*damage*/, ICollider* /*hitter*/) { return Retain; }

    CollisionHandler _collisionHandler;

private:
    Ref<IState> ProcessDamageCommand(const DamageCommand& command);

    AbstractAmmo& _hitter;
};

}  // namespace Game
