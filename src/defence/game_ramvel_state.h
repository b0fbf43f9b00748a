#pragma once

#include <string>
#include <vector>

#include "battlefield/base_game_play_state.h"
#include "battlefield/tank/base_ramvel_dragging_state.h"
#include "data/commands.h"
#include "defence/mission_manager.h"
#include "defence/ramvel_team_id.h"
#include "framework/qor_nodes.h"
#include "framework/secure_values.h"

namespace Game {

struct TankDecoModel;
struct WeaponSetModel;

using TankList = std::vector<Ref<Tank>>;

/// The root's state for the whole castle defence. It owns the map's pieces, and runs the mode's screens as sub-states:
/// each post to the root is handled here first and then by the current screen.
class GameRamvelState final : public BaseGamePlayState, public IDraggableFinder {
public:
    explicit GameRamvelState(QorGame& game);

    QorGame& Game() const { return _game; }
    RamvelGameEpisodeMissionManager& Missions() { return _missions; }
    /// Null before the state is entered and after it is left.
    State* CurrentSubState() const;
    /// Where every screen returns to: a new hub, or while lessons remain a new tutorial hub.
    Ref<State> MainOrTutorialMainState();
    /// True while the very first screen is being entered.
    bool IsInitUIFirstTime() const { return _isInitUIFirstTime; }

    /// Stop 0 is the view at the bottom of the map, and each next one lies a view higher.
    static Vector2 CameraStop(int index);
    /// What the hub and the battle look at.
    static Vector2 FrontLineFocus();

    float CurrentCastleWallHp() const { return _castleWallHp.Value(); }
    /// Tells the dashboard too.
    void SetCastleWallHp(float hp);
    /// At the castle's saved level.
    static float FullCastleWallHp();

    /// The owned tanks, whether on the wall or in the garage. Their pilots' topics are their ids in the save.
    const TankList& PartnerTanks() const { return _partnerTanks; }
    /// Each stays in the list until its wreck and its last shot are gone.
    const TankList& EnemyTanks() const { return _enemyTanks; }
    /// A copy, which may be walked while tanks come and go.
    TankList TanksOf(RamvelTeamId teamId) const;
    /// One for each owned weapon, whose id in the save is its topic. They are set up in slot order, the garage's last.
    const std::vector<Ref<RamvelWeaponButton>>& AllWeaponButtons() const { return _weaponButtons; }

    /// Its pilot idles until it is started.
    void CreateEnemyAi(Vector2Int loc, RamvelTankType type);
    void RebootTanks(RamvelTeamId teamId) const;
    void ShutDownTanks(RamvelTeamId teamId) const { ShutDownTanks(TanksOf(teamId)); }
    static void ShutDownTanks(const TankList& tanks);

    IDraggable* FindMyStuffOnLoc(const IDraggable* exclude, Vector2Int loc) override;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnAfterDispatch(const PostPackage& package) override;
    Ref<IState> OnEnterTime() override;

    Ref<IState> ProcessRamvelCommand(const RamvelCommand& command);
    Ref<IState> ProcessDragCommand(const DragCommand& command);
    Ref<IState> ProcessGameCommand(const GameCommand& command);
    Ref<IState> ProcessTankCommand(const TankCommand& command);

    void SetUpCamera();
    void SetCastleWall();
    void ShowCastleWallAttacked();

    // The player's pieces, kept in step with the save: game_ramvel_pieces.cpp.
    static void SetDefaultTanksAndWeapons();
    void SetupWeaponButtons();
    void SetupPartnerAiVehicles();
    void CreatePartnerAi(const std::string& vehicleId, const TankDecoModel& look, Vector2Int loc);
    static void PlaceWeaponButton(RamvelWeaponButton& button, Vector2Int loc);
    WeaponSetModel CreateWeaponSet(const std::string& mainWeaponId) const;
    void ReSetupAllOtherPartnerTankEquipments();
    void StoreDroppedPiece(IDraggable& piece);
    void Purchase(const RamvelCommand& order);
    bool DeliverItems(const RamvelCommand& order, int count);
    void MergeWeapons(RamvelWeaponButton& merged, RamvelWeaponButton& kept);

    RamvelGameEpisodeMissionManager _missions;
    Ref<StateMachine> _subStateMachine;
    bool _isInitUIFirstTime = true;
    SecureFloat _castleWallHp;
    Ref<QorSprite> _castleWallBlinking;
    /// Above the whole map, for the piece that is being carried.
    Ref<QorContainer> _draggableLayer;
    TankList _partnerTanks;
    TankList _enemyTanks;
    std::vector<Ref<RamvelWeaponButton>> _weaponButtons;
};

}  // namespace Game
