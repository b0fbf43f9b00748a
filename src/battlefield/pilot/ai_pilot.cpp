/*
 * Runs computer pilots, including one that takes over from a player who has left. A pilot idles in
 * its tank until a start of play reaches it. HandledByAi therefore makes the pilot, lets it enter
 * the tank and then triggers that start, while Leave and OnDispose pass the proxy's own ending on
 * to it.
 */
#include "battlefield/pilot/ai_pilot.h"

#include "battlefield/pilot/ai_pilot_states.h"
#include "battlefield/tank/tank.h"
#include "data/account_manager.h"
#include "framework/qor_timer.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr int TakeOverDelayFrames = 5;

class AiStorePilotIdleState final : public State {
public:
    AiStorePilotIdleState() : State(false) {}
};

}  // namespace

AiPilot::AiPilot(int teamId) : AiPilot(AccountManager::CreateAi("").userId, teamId) {}

Ref<AiPilot> AiPilot::InsteadOfProxy(const ProxyTankPilot& proxy) {
    return Make<AiPilot>(proxy.TopicId(), proxy.TeamId());
}

bool AiPilot::IsController() const { return QorGame::IsMaster(); }

/// Its states all work on the tank, so they end with it.
void AiPilot::Leave() { StatefulObj().Dispose(); }

Ref<State> AiPilot::CreateFirstState() {
    // Enter has set the vehicle before this runs, so it is not null here.
    StatefulObj().Subscribe(Vehicle()->TopicId());
    StatefulObj().Subscribe(Constants::QorGameTopicId);
    return Make<AiPilotIdleState>(*this);
}

Ref<State> AiStorePilot::CreateFirstState() { return Make<AiStorePilotIdleState>(); }

void ProxyTankPilot::HandledByAi() {
    if (_ai || !Vehicle() || IsDisposed()) return;
    _ai = AiPilot::InsteadOfProxy(*this);
    _ai->Enter(*Vehicle());
    // The new pilot has the proxy's topic, so this start is meant for it. Without one it would
    // stay idle.
    Hold(QorTimer::DelayFrame([this] { Triggers::Instance().TriggerStartPlay(TopicId()); }, TakeOverDelayFrames));
}

void ProxyTankPilot::Leave() {
    if (_ai) _ai->Leave();
}

void ProxyTankPilot::OnDispose() {
    if (_ai) _ai->Dispose();
}

}  // namespace Game
