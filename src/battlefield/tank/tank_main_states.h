#pragma once

#include "data/constants.h"
#include "framework/qor_movie_clip.h"
#include "framework/state.h"

namespace Game {

class Tank;
struct DamageCommand;
struct RemoteMessage;
struct TankCommand;

/// A tank in one piece. It takes the hits, and runs a second machine in which it stands, drives or is held still.
class TankMainOperatingState final : public State {
public:
    explicit TankMainOperatingState(Tank& vehicle);

private:
    Ref<IState> ProcessDamageCommand(const DamageCommand& command);
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> ProcessRemoteMessage(const RemoteMessage& message);

    void OnEnter() override;
    void OnExit() override;
    void OnAfterDispatch(const PostPackage& package) override;
    Ref<IState> OnEnterTime() override;

    void Occupy(Vector2Int tile);

    Tank& _vehicle;
    Vector2Int _stayLoc = Constants::Vector2IntDummy;
    Ref<StateMachine> _operatingStateMachine;
};

/// Off the map, with the explosion playing in its place.
class TankMainExplodeState final : public State {
public:
    explicit TankMainExplodeState(Tank& vehicle) : State(false), _vehicle(vehicle) {}

private:
    void OnEnter() override;
    void OnExit() override { _explodeClip.DisposeAndReset(); }

    Tank& _vehicle;
    Ref<QorMovieClip> _explodeClip;
};

/// A wreck. It asks to be deleted once the last of its shots has ended.
class TankMainDestroyedState final : public State {
public:
    explicit TankMainDestroyedState(Tank& vehicle) : _vehicle(vehicle) {}

private:
    void OnEnter() override;
    void WaitForAmmo();

    Tank& _vehicle;
};

}  // namespace Game
