#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "data/constants.h"
#include "data/weapon_kinds.h"
#include "framework/action.h"
#include "framework/eight_way.h"

// The records that the game's objects post to each other. A sender fills in only what it asks for; a default means
// "nothing to do". A record lasts only for its delivery and owns nothing that it points to.

namespace QorLib {
class SecureInt;
class SecureString;
}  // namespace QorLib

namespace Game {

class IAmmo;
class ICollider;
class IDraggable;
class IDraggableFinder;
class RamvelWeaponButton;
class Tank;
enum class RamvelTankType;

enum class ShutdownOrReboot { None, Shutdown, Reboot };

/// The kinds of tile that light up as drop targets.
enum class AreaType { Defense, Weapon, Garage, EnemyMove };

/// `Merged` was dropped onto `Kept`, which takes over its slots.
struct RamvelMergedWeaponsModel {
    RamvelWeaponButton* Merged = nullptr;
    RamvelWeaponButton* Kept = nullptr;
};

struct GameCommand {
    static constexpr std::string_view DataType = "GameCommand";

    /// For the online battle's message line.
    std::string Msg;
    bool StartPlay = false;
    /// Selects how a partner's pilot starts in the castle defence.
    std::string StartPlayExtraData;
    /// The damage that the wall has just taken.
    float CastleWallAttacked = 0;
    bool WatchedVideo = false;
};

/// Whatever concerns a tank: what it is to do, and what has become of it.
struct TankCommand {
    static constexpr std::string_view DataType = "TankCommand";

    bool FastIncreaseEn = false;
    bool ExitGame = false;
    bool ByVirtualJoyStick = false;
    WeaponEquipIndex LaunchedEquipmentIndex = WeaponEquipIndex::Dummy;
    /// True holds the tank still while its turret aims; false frees it and readies the turret.
    std::optional<bool> LockOperation;
    Game::ShutdownOrReboot ShutdownOrReboot = ShutdownOrReboot::None;
    std::optional<float> TargetRotation;
    std::optional<Vector2> AimingPosition;
    std::optional<EightWay> Direction;
    /// Finished: whoever lists it may let it go.
    Tank* DeletedTank = nullptr;
    /// To be removed at once, without an explosion.
    Tank* DestroyTank = nullptr;
    std::optional<bool> EnableDragging;
    IDraggableFinder* DraggableFinder = nullptr;

    // What the player's side has earned from the tank at `VehiclePos`.
    int EarnedScore = 0;
    int EarnedGold = 0;
    int EarnedTStone = 0;
    int EarnedRamvelExp = 0;
    std::optional<Vector2> VehiclePos;
};

/// From a popup to its own state. A repeat or a delay with a negative time is ignored.
struct PopupCommand {
    static constexpr std::string_view DataType = "PopupCommand";

    Action RepeatFunc;
    Action CancelRepeatFunc;
    int IntervalMs = -1;
    Action DelayFunc;
    Action CancelDelayFunc;
    int DelayMs = -1;
    bool Close = false;
};

/// From the story to an actor's pilot.
struct DramaCommand {
    static constexpr std::string_view DataType = "DramaCommand";

    bool StartDrama = false;
    Vector2Int MoveTo = Constants::Vector2IntDummy;
    std::optional<Vector2Int> LookAt;
    /// Any tile means "stop".
    std::optional<Vector2Int> Stay;
};

struct DamageCommand {
    static constexpr std::string_view DataType = "DamageCommand";

    float DamageValue = 0;
    ICollider* Hitter = nullptr;
};

struct DragCommand {
    static constexpr std::string_view DataType = "DragCommand";

    // What happened to a swipe area that covers the draggable things.
    bool SignalReleaseOutside = false;
    bool SignalRelease = false;
    bool SignalPress = false;
    /// It has just been picked up.
    IDraggable* DraggableObj = nullptr;
};

struct AmmoCommand {
    static constexpr std::string_view DataType = "AmmoCommand";

    IAmmo* Recycle = nullptr;
};

/// Requests within the castle defence.
struct RamvelCommand {
    static constexpr std::string_view DataType = "RamvelCommand";

    /// From a weapon button to a partner's pilot.
    WeaponEquipIndex LaunchedEquipmentIndex = WeaponEquipIndex::Dummy;

    // For the dashboard.
    std::optional<float> CastleWallHp;
    std::optional<float> CastleWallMaxHp;
    int CurrentMissionNo = -1;
    bool UpdateRankDisplaying = false;
    /// Jump to the new figures, where the default is to count toward them.
    bool UpdateImmediately = false;
    bool UpdateGoldCoinDisplaying = false;
    bool UpdateTStoneDisplaying = false;
    bool UpdateScoreDisplaying = false;
    std::optional<bool> RiseOrPullDownMyInfoPanel;
    std::optional<bool> MoveInOrOutMissionLabel;
    bool RefreshLanguage = false;

    /// The areas to light up; all others go dark.
    std::optional<std::vector<AreaType>> HighlightAreaTypes;

    // For the weapon buttons.
    std::optional<bool> ExecuteWeaponBtn;
    const std::vector<Ref<Tank>>* PartnerTanks = nullptr;
    bool DisableRamvelWeaponBtns = false;

    // For the host: a piece was dropped, something was bought, two weapons were merged.
    IDraggable* RefreshDraggable = nullptr;
    const SecureString* BoughtWeaponIdSecStr = nullptr;
    const SecureString* BoughtTankDecoModelSecStr = nullptr;
    bool UpgradeCastle = false;
    const SecureInt* BuyCountSecInt = nullptr;
    const SecureInt* GoldCoinPriceSecInt = nullptr;
    const SecureInt* TStonePriceSecInt = nullptr;
    std::optional<RamvelMergedWeaponsModel> MergeWeaponsModel;
};

/// Asks the battle for an attacker tank.
struct RamvelTankCommand {
    static constexpr std::string_view DataType = "RamvelTankCommand";

    std::optional<Vector2> CreateTankAttacker;
    std::optional<RamvelTankType> AttackerType;
};

}  // namespace Game
