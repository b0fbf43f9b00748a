#pragma once

#include <optional>

#include "defence/battle_rewards.h"
#include "defence/game_ramvel_state.h"

namespace QorLib {
class FocusObject;
}

namespace Game {

/// One mission: sends its waves, keeps the wall's hit points, and ends in a victory or a defeat with its rewards.
class GameRamvelPlayState : public QorState {
public:
    /// Takes the current mission of the selected episode.
    explicit GameRamvelPlayState(GameRamvelState& host);

    /// The left and the right edge of the field in turn, from one battle to the next.
    static Vector2 AttackerStartPos();

protected:
    void OnEnter() override;
    void OnExit() override;
    Ref<IState> OnEnterTime() override;

    void FocusCamera();
    /// Sets the dashboard's number and shows the banner. When that has gone, the dashboard's label moves in and
    /// `afterwards` runs, unless the battle has been left.
    void AnnounceMission(int missionNo, Callback afterwards = {});
    void TriggerExecuteWeaponBtns(bool execute);

    bool HasWavesLeft() const { return _sentWaveCount < _mission.Waves.size(); }
    /// The last wave has been sent, and nothing is left of any enemy.
    bool IsAllWaveFinished() const { return !HasWavesLeft() && _host.EnemyTanks().empty(); }
    /// Puts the next wave on the map, idle: on random start tiles, or all on the one given. False when none is left.
    bool GenerateWaveEnemies(std::optional<Vector2Int> assignedLoc = {});
    /// Begins the victory, once all waves are finished.
    void CheckAllEnemiesDestroyed(bool showVideoRewardsPopup);
    void RecycleTeamAmmo(RamvelTeamId teamId);

    GameRamvelState& _host;

private:
    /// Marks a partner whose turret is busy.
    struct LockIcon {
        Ref<Tank> Partner;
        Ref<QorSprite> Icon;
    };

    Ref<IState> ProcessGameCommand(const GameCommand& command);
    Ref<IState> ProcessTankCommand(const TankCommand& command);
    Ref<IState> ProcessRamvelTankCommand(const RamvelTankCommand& command);

    void GenerateEnemiesProcessor();
    void CreateTankAttacker(Vector2 position, RamvelTankType type);
    void DamageCastleWall(float damage);
    void SendToWeaponBtns(const RamvelCommand& command);

    void SetTankLockerImages();
    void UpdateMyTankLockIcon();
    void CleanLockerOfTanks();

    void SetGameFinished();
    void ShowVictory(bool showVideoRewardsPopup);
    void BeginDefeat();
    void RepeatExplodeAndShake();
    void ShowDefeat();
    void ReturnToHub();

    const RamvelGameMissionModel& _mission;
    size_t _sentWaveCount = 0;
    bool _isGameFinished = false;
    bool _isExplosionAudible = true;
    BattleRewards _rewards;
    Ref<FocusObject> _focusObject;
    std::vector<LockIcon> _lockIcons;
    /// They belong to this battle, and not to the host.
    TankList _attackers;
};

}  // namespace Game
