/*
 * Plays a scripted story as a battle, one act after another. OnEnter opens the map and gives each
 * actor a pilot, but an actor's tank appears when a start act asks for it. SetDrama takes the next
 * act and hands it to its Play method. Starts and stays go straight on to the following act, a
 * talk goes on from its dialog's callback, and moves, focuses and missions leave a condition with
 * WaitUntil for CheckAct to poll. Meanwhile OnTankDeleted ends the story if the script still needs
 * the fallen actor.
 */
#include "modes/game_drama_state.h"

#include <algorithm>
#include <span>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "data/account_manager.h"
#include "data/commands.h"
#include "framework/game_camera.h"
#include "framework/list_utils.h"
#include "framework/qor_log.h"
#include "modes/drama_handler.h"
#include "shell/popups/actor_dialog.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float ActorHp = 50;
constexpr int64_t CheckIntervalMs = 2 * static_cast<int>(Constants::MSPF);
/// A camera that moves less than this between two checks has arrived.
constexpr float CameraAtRest = 0.1f;

/// Whether the act cannot go on once that actor has fallen. The fallen may still have a last word, and a target that is
/// already gone counts as killed.
bool Needs(const StoryboardModel& act, const std::string& actorId) {
    // The exceptions must come before the last line, which covers whoever performs the act. A talk
    // by A that looks at B needs both of them, but with LookAtNone it needs neither.
    if (act.act == "delay" || act.act == "stay") return false;
    if (act.act == "talk" && act.lookAtRoleId == StoryboardModel::LookAtNone) return false;
    if (act.act == "talk" && act.lookAtRoleId == actorId) return true;
    if (act.act == "mission" && act.type == "killRole" && act.killRoleId == actorId) return false;
    if (act.act == "move" && ListUtils::Contains(act.otherMoveRoles, actorId)) return true;
    return act.roleId == actorId;
}

}  // namespace

GameDramaState::GameDramaState(QorGame& game, const std::string& dramaFilename)
    : BaseTankBattleState(game), _dramaHandler(std::make_unique<DramaHandler>(dramaFilename)) {}

GameDramaState::~GameDramaState() = default;

void GameDramaState::OnEnter() {
    BaseTankBattleState::OnEnter();
    OpenBattlefield(_dramaHandler->MapName(), GamePlayMode::Drama, Constants::DramaCameraRate);

    // Checked before any pilot is made, so that the loop below adds the local player's pilot
    // exactly once.
    if (std::ranges::count(_dramaHandler->Actors(), true, &ActorModel::isMain) != 1) {
        throw QorLog::Error("GameDramaState", "a story has one main role");
    }
    for (const ActorModel& actor : _dramaHandler->Actors()) {
        _allActorPilots[actor.id] =
            actor.isMain ? &AddMyPilot(AccountManager::Mine().userId, actor.teamId)
                         : &AddPilot<AiPilot>(AccountManager::CreateAi(actor.nickname).userId, actor.teamId);
    }
    SetDrama();
}

void GameDramaState::OnExit() {
    _speech.DisposeAndReset();
    _dramaHandler.reset();
    BaseTankBattleState::OnExit();
}

void GameDramaState::OnTankDeleted(const IPilot& pilot) {
    // The index already points past the running act, so one is taken off to include it. It cannot
    // be 0 here, as the start act that added the tank has moved it on.
    auto rest = std::span(_dramaHandler->Storyboards()).subspan(_currentStoryboardIndex - 1);
    // A speech or a camera move that has begun asks nothing more of anybody.
    if (rest.front().act == "talk" || rest.front().act == "focus") rest = rest.subspan(1);
    for (const auto& [actorId, actorPilot] : _allActorPilots) {
        if (actorPilot != &pilot) continue;
        // Kept for GoalOf, since a later killRole mission may name an actor who is already gone.
        _fallen.insert(actorId);
        for (const StoryboardModel& act : rest) {
            if (Needs(act, actorId)) return Triggers::Instance().TriggerExitGame();
        }
    }
}

void GameDramaState::SetDrama() {
    const auto& acts = _dramaHandler->Storyboards();
    if (_currentStoryboardIndex == acts.size()) return Triggers::Instance().TriggerExitGame();

    // The index moves on before the act is played, because a start or a stay calls SetDrama again
    // from inside its Play method and must find the following act there.
    const StoryboardModel& act = acts[_currentStoryboardIndex++];
    if (act.act == "start") return PlayStart(act);
    if (act.act == "move") return PlayMove(act);
    if (act.act == "stay") return PlayStay(act);
    if (act.act == "focus") return PlayFocus(act);
    if (act.act == "talk") return PlayTalk(act);
    if (act.act == "mission") return PlayMission(act);
    if (act.act == "delay") return Delay(&GameDramaState::SetDrama, act.delay);
}

void GameDramaState::PlayStart(const StoryboardModel& act) {
    IPilot& pilot = PilotOf(act.roleId);
    // The tile and the weapons are read before AddTank, so a fault in either raises its error with
    // no tank added.
    const Vector2 start = TileMapManager::Current().CalcCenterPosOfTileLoc(DramaHandler::TileOf(act));
    const WeaponSetModel weapons = DramaHandler::WeaponsOf(_dramaHandler->Actor(act.roleId));
    AddTank(pilot, start, weapons, *ListUtils::GetRandomOne(TankDecoConfig::All(TankColor::Blue)), ActorHp);
    Triggers::Instance().TriggerStartDrama(pilot.TopicId());
    SetDrama();
}

void GameDramaState::PlayMove(const StoryboardModel& act) {
    std::vector<std::string> movers{act.roleId};
    movers.insert(movers.end(), act.otherMoveRoles.begin(), act.otherMoveRoles.end());
    // Tiles and movers are paired by position: the first tile belongs to roleId, the second to the
    // first of otherMoveRoles, and so on.
    if (act.locs.size() != movers.size()) throw QorLog::Error("GameDramaState", "a move takes one tile for each mover");

    std::vector<Vector2Int> targets;
    for (size_t i = 0; i < movers.size(); ++i) targets.push_back(DramaHandler::TileOf(act, i));

    // A pilot who is on the way ignores the reminder. One who was held up and has given up sets out again.
    const auto herd = [this, movers, targets] {
        // The loop does not stop at the first straggler, so one check reminds each mover that is
        // off its tile. With two of three arrived, the third is directed again and the result is
        // false.
        bool haveArrived = true;
        for (size_t i = 0; i < movers.size(); ++i) {
            if (TankOf(movers[i]).CurrentLocation() == targets[i]) continue;
            Direct(movers[i], {.MoveTo = targets[i]});
            haveArrived = false;
        }
        return haveArrived;
    };
    // This sets the movers off at once. The result can be dropped, because CheckAct asks again.
    herd();
    WaitUntil(herd);
}

void GameDramaState::PlayStay(const StoryboardModel& act) {
    Direct(act.roleId, {.StartDrama = true});
    // An actor who is called back while taking aim would never fire, and so never move again.
    if (const Tank* tank = PilotOf(act.roleId).Vehicle(); tank && !tank->Head().IsReadyToFire()) {
        _game.StatefulObj().Send(tank->TopicId(), TankCommand{.LockOperation = false});
    }
    Direct(act.roleId, {.Stay = Constants::Vector2IntDummy});
    SetDrama();
}

void GameDramaState::PlayFocus(const StoryboardModel& act) {
    FocusOn(TankOf(act.roleId), act.immediate);
    // Each check stores the new centre and measures the step from the one before. With centres at
    // 10, 10.5 and 10.55 along one axis, the steps are 0.5 and 0.05, so the second check ends the
    // act.
    WaitUntil([previous = GameCamera::Default().Center()]() mutable {
        const Vector2 center = GameCamera::Default().Center();
        return Distance(std::exchange(previous, center), center) < CameraAtRest;
    });
}

void GameDramaState::PlayTalk(const StoryboardModel& act) {
    _speech = Make<ActorDialog>(act.lines, act.roleId, _dramaHandler->Actor(act.roleId).isMain);
    _speech->Show(Guard([this] { SetDrama(); }));
    if (act.lookAtRoleId == StoryboardModel::LookAtNone) return;

    const bool looksAbout = act.lookAtRoleId == StoryboardModel::LookAtRandom;
    // The tank is looked up just for a named role. A random look therefore needs no target, while
    // a named one without a tank raises an error.
    Direct(act.roleId,
           {.LookAt = looksAbout ? Constants::Vector2IntDummy : TankOf(act.lookAtRoleId).CurrentLocation()});
}

void GameDramaState::PlayMission(const StoryboardModel& act) {
    // The goal is built before play starts, so an error from GoalOf comes before the fight begins.
    WaitUntil(GoalOf(act));
    StartPlay();
}

std::function<bool()> GameDramaState::GoalOf(const StoryboardModel& mission) const {
    if (mission.type == "killRole") {
        // A tank leaves the map the moment it explodes.
        const Ref<Tank> target = _fallen.contains(mission.killRoleId) ? nullptr : &TankOf(mission.killRoleId);
        // A target that had fallen before the mission is null here, which fulfils the goal at the
        // first check.
        return [target] { return !target || !target->Parent(); };
    }

    const auto reaches = [&](bool (*isThere)(Vector2Int here, Vector2Int goal)) -> std::function<bool()> {
        // The condition outlives this call, so it holds the tank, the goal and the comparison by
        // value. The tile is also parsed once, here, and a bad one raises its error before any
        // polling.
        return [isThere, tank = Ref(&TankOf(mission.roleId)), goal = DramaHandler::TileOf(mission)] {
            return isThere(tank->CurrentLocation(), goal);
        };
    };
    if (mission.type == "toTarget") return reaches([](auto here, auto goal) { return here == goal; });
    // Rows do not count: with the goal at column 12, row 3, a tank at column 12, row 9 has made
    // it.
    if (mission.type == "overRightCol") return reaches([](auto here, auto goal) { return here.x >= goal.x; });
    if (mission.type == "overLeftCol") return reaches([](auto here, auto goal) { return here.x <= goal.x; });
    // A fight without a goal lasts until the player leaves.
    return [] { return false; };
}

void GameDramaState::WaitUntil(std::function<bool()> isActOver) {
    // There is one condition at a time, and that of a new act replaces the last.
    _isActOver = std::move(isActOver);
    Repeat(&GameDramaState::CheckAct, CheckIntervalMs);
}

void GameDramaState::CheckAct() {
    if (!_isActOver()) return;
    // Cancelling must come before SetDrama. The next act may call WaitUntil, which repeats this
    // same method, and a later cancel would stop that new wait and leave the story hanging.
    CancelRepeat(&GameDramaState::CheckAct);
    SetDrama();
}

IPilot& GameDramaState::PilotOf(const std::string& actorId) const {
    // Actor raises the script error for an unknown id, so at() is asked for ids that OnEnter has
    // put in the map.
    return *_allActorPilots.at(_dramaHandler->Actor(actorId).id);
}

Tank& GameDramaState::TankOf(const std::string& actorId) const {
    Tank* tank = PilotOf(actorId).Vehicle();
    if (!tank) throw QorLog::Error("GameDramaState", "'" + actorId + "' has not been started");
    return *tank;
}

void GameDramaState::Direct(const std::string& actorId, const DramaCommand& command) const {
    _game.StatefulObj().Send(PilotOf(actorId).TopicId(), command);
}

}  // namespace Game
