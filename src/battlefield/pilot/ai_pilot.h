#pragma once

#include <limits>
#include <string_view>

#include "battlefield/pilot/tank_pilot.h"

namespace Game {

/// What a start of play can carry to a computer pilot on the player's side of the castle defence. Without either it
/// stays where it is and defends.
namespace PilotOrders {
inline constexpr const char* Attack = "partnerPilotControl";
inline constexpr const char* DontUseMainWeapon = "_dontUseMainWeapon_";
}  // namespace PilotOrders

class ProxyTankPilot;

/// A computer pilot. It idles until play starts, and acts on the master device only.
class AiPilot : public TankPilot {
public:
    /// On a user id, or for a partner in the castle defence on the id of its owned vehicle.
    AiPilot(std::string topicId, int teamId) : TankPilot(std::move(topicId), teamId) {}
    /// On a new computer account.
    explicit AiPilot(int teamId);
    /// On the topic and the side of a player who has left.
    static Ref<AiPilot> InsteadOfProxy(const ProxyTankPilot& proxy);

    bool IsController() const override;
    bool IsComputer() const final { return true; }
    void Leave() final;

protected:
    Ref<State> CreateFirstState() override;
};

/// Sits in a tank that is only on show, and does nothing.
class AiStorePilot final : public AiPilot {
public:
    /// No side of any battle.
    static constexpr int ShowroomTeamId = std::numeric_limits<int>::max();

    AiStorePilot() : AiPilot(ShowroomTeamId) {}

    bool IsController() const override { return false; }

private:
    Ref<State> CreateFirstState() override;
};

/// Stands for another player of the room, whose device drives the tank.
class ProxyTankPilot final : public AbstractPilot {
public:
    ProxyTankPilot(std::string topicId, int teamId) : AbstractPilot(std::move(topicId), teamId) {}

    bool IsController() const override { return _ai && _ai->IsController(); }
    void Leave() override;

    /// The player has left: a computer pilot, which the proxy owns, drives on. The tank still names the proxy as its
    /// owner. Does nothing the second time, or when the tank is gone.
    void HandledByAi();

private:
    void OnDispose() override;

    Ref<AiPilot> _ai;
};

}  // namespace Game
