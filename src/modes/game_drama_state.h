#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "modes/base_tank_battle_state.h"

namespace Game {

class ActorDialog;
class DramaHandler;
struct DramaCommand;
struct StoryboardModel;

/// The story: it casts the script's actors as pilots and plays the acts in turn. The cover returns after the last act,
/// or as soon as an actor falls whom the rest of the script cannot do without.
class GameDramaState final : public BaseTankBattleState {
public:
    GameDramaState(QorGame& game, const std::string& dramaFilename);
    ~GameDramaState() override;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnTankDeleted(const IPilot& pilot) override;

    /// Plays the next act. Each act calls it again when it is over.
    void SetDrama();
    void PlayStart(const StoryboardModel& act);
    void PlayMove(const StoryboardModel& act);
    void PlayStay(const StoryboardModel& act);
    void PlayFocus(const StoryboardModel& act);
    void PlayTalk(const StoryboardModel& act);
    void PlayMission(const StoryboardModel& act);
    std::function<bool()> GoalOf(const StoryboardModel& mission) const;

    void WaitUntil(std::function<bool()> isActOver);
    void CheckAct();

    // These raise an error for a stranger, and for an actor who is not on the stage.
    IPilot& PilotOf(const std::string& actorId) const;
    Tank& TankOf(const std::string& actorId) const;
    void Direct(const std::string& actorId, const DramaCommand& command) const;

    std::unique_ptr<DramaHandler> _dramaHandler;
    std::map<std::string, Ref<IPilot>> _allActorPilots;
    std::set<std::string> _fallen;
    /// The act after the one that is running.
    size_t _currentStoryboardIndex = 0;
    std::function<bool()> _isActOver;
    Ref<ActorDialog> _speech;
};

}  // namespace Game
