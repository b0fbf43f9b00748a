/*
 * Eases a tank's hull toward its target rotation on each frame, and stops doing so while the tank
 * is shut down. The hull subscribes to the tank's topic, so the shutdown and reboot commands
 * posted there switch it between its two states. It starts out ready.
 */
#include "battlefield/tank/tank_body.h"

#include "data/commands.h"

namespace Game {
namespace {

class TankBodyReadyState final : public State {
public:
    explicit TankBodyReadyState(TankBody& body) : _body(body) { Bind(&TankBodyReadyState::ProcessTankCommand); }

private:
    // Defined further down, because it makes a TankBodyShutdownState, which is not yet declared
    // here.
    Ref<IState> ProcessTankCommand(const TankCommand& command);

    Ref<IState> OnEnterTime() override {
        _body.UpdateRealRotation(0.25f);
        return Retain;
    }

    TankBody& _body;
};

class TankBodyShutdownState final : public State {
public:
    // Without time awareness there is no frame update, so this state does not ease the hull.
    explicit TankBodyShutdownState(TankBody& body) : State(false), _body(body) {
        Bind(&TankBodyShutdownState::ProcessTankCommand);
    }

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command) {
        if (command.ShutdownOrReboot == ShutdownOrReboot::Reboot) return Make<TankBodyReadyState>(_body);
        return Retain;
    }

    TankBody& _body;
};

Ref<IState> TankBodyReadyState::ProcessTankCommand(const TankCommand& command) {
    if (command.ShutdownOrReboot == ShutdownOrReboot::Shutdown) return Make<TankBodyShutdownState>(_body);
    return Retain;
}

}  // namespace

TankBody::TankBody(const std::string& tankTopicId, const std::string& clipName)
    : StatefulMovieClip(tankTopicId + "_B", clipName) {
    StatefulObj().Subscribe(tankTopicId);
    Activate(Make<TankBodyReadyState>(*this));
}

void TankBody::Face(float degrees) {
    // The target is set too, or the next frame would start easing the hull back to the old one.
    SetTargetRotation(degrees);
    SetRotation(degrees);
}

}  // namespace Game
