#pragma once

#include <string_view>

#include "battlefield/pilot/tank_pilot.h"
#include "core/singleton.h"

namespace Game {

/// Who the local player is while a play state runs. It must exist before the first tank is made.
class Me final : public Singleton<Me> {
public:
    /// Ends the previous identity, if there is one.
    static void Create(Ref<TankPilot> pilot);
    /// Disposes the player's tank and then the pilot. Does nothing without an identity.
    static void Reset();

    /// In the castle defence it has a side, but no tank.
    TankPilot& MyPilot() const { return *_myPilot; }

    bool IsMe(const IPilot* pilot) const { return pilot == _myPilot.Get(); }
    bool IsMe(std::string_view topicId) const { return topicId == _myPilot->TopicId(); }
    bool IsMyPartner(int teamId) const { return teamId == _myPilot->TeamId(); }
    bool IsMyPartner(const IPilot* pilot) const { return _myPilot->IsPartner(pilot); }

private:
    explicit Me(Ref<TankPilot> pilot) : _myPilot(std::move(pilot)) {}

    Ref<TankPilot> _myPilot;
};

}  // namespace Game
