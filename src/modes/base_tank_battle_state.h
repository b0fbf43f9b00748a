#pragma once

#include <string>
#include <vector>

#include "battlefield/base_game_play_state.h"
#include "core/geometry.h"

namespace Game {

class IPilot;
class Tank;
class TankPilot;
enum class GamePlayMode;
struct TankCommand;
struct TankDecoModel;
struct WeaponSetModel;

/// What the story, the free battle and the online battle share: the player drives a tank of their own, and the camera
/// roams the map. It owns the tanks and the pilots, and clears each tank away when it reports itself deleted.
class BaseTankBattleState : public BaseGamePlayState {
protected:
    /// For the players outside the story, where nobody is meant to lose.
    static constexpr float SturdyHp = 1000000;
    /// The computer's tanks are dealt out to this many teams.
    static constexpr int ComputerTeamCount = 4;
    static constexpr int64_t StartPlayDelayMs = 1000;

    explicit BaseTankBattleState(QorGame& game);
    ~BaseTankBattleState() override;

    /// Builds the play layers, and sets the camera over the map.
    void OpenBattlefield(const std::string& mapName, GamePlayMode mode, float cameraRate);

    /// The local player's pilot comes before any tank.
    static TankPilot& AddMyPilot(const std::string& userId, int teamId);
    template <class Pilot, class... Arguments>
    Pilot& AddPilot(Arguments&&... arguments) {
        const auto pilot = Make<Pilot>(std::forward<Arguments>(arguments)...);
        _otherPilots.emplace_back(pilot);
        return *pilot;
    }
    /// On top of the tank layer, or at `layerIndex`.
    Tank& AddTank(IPilot& pilot, Vector2 position, const WeaponSetModel& weapons, const TankDecoModel& look, float hp,
                  int layerIndex = -1);
    /// A computer pilot counts until its tank is deleted.
    int OtherPilotCount() const { return static_cast<int>(_otherPilots.size()); }

    /// Drawn at random; the first walkable tile when the draw fails.
    static Vector2Int DrawStartTile();
    static void FocusOn(Tank& tank, bool immediately);
    /// Wakes the computer pilots, and hands the player the controls.
    void StartPlay();
    void StartPlayShortly();

    /// Where the exit leads: back to the cover.
    virtual Ref<IState> ExitGame();
    /// The pilot has no tank any more.
    virtual void OnTankDeleted(const IPilot&) {}
    /// Every frame, before the camera moves.
    virtual void Update() {}
    void OnExit() override;

private:
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> OnEnterTime() final;
    void RemoveTank(Tank& tank);

    std::vector<Ref<Tank>> _tanks;
    std::vector<Ref<IPilot>> _otherPilots;
};

}  // namespace Game
