#pragma once

#include <optional>
#include <string_view>

#include "core/map_data.h"
#include "data/game_namespace.h"

namespace Game {

/// The numbers go over the wire.
enum class RemoteMessageType {
    TankMainOperating = 0,
    TankMainExplode = 1,
    OperatingLock = 2,
    OperatingMove = 3,
    OperatingStatic = 4,
    TankHeadReady = 5,
    TankHeadAimingCross = 6,
    TankHeadAimingRadius = 7,
    TankHeadAimingDirection = 8,
    TankHeadAimingTile = 9,
    TankHeadFire = 10,
    GameRoom = 11,
    GamePlay = 12,
    MissileFly = 13,
    MissileExplode = 14,
    LandmineIdle = 15,
    LandmineWarning = 16,
    LandmineExplode = 17,
    BuildingIdle = 18,
    LaserExecuting = 19,
    LaserReducing = 20,
    GameDurationSyncRequest = 21,
    GameDurationSyncReturn = 22,
    ChainBolaFlyOut = 23,
    ChainBolaStopFlying = 24,
    ChainBolaPullback = 25,
    ChainBolaUnloading = 26,
    FumaShurikenExplode = 27,
    FireBallExplode = 28,
};

/// What an object tells its copies on the other devices.
struct RemoteMessage {
    static constexpr std::string_view DataType = "RemoteMessage";
    /// The entry of `Data` that names the object's topic, which is the same on every device.
    static constexpr std::string_view DispatchTopic = "DT_";

    RemoteMessageType Type;
    MapData Data;
};

/// A state that other devices mirror.
class IRemoteSerializable {
public:
    /// Nothing when there is nothing to tell.
    virtual std::optional<RemoteMessage> ToRemoteDto() const = 0;

protected:
    ~IRemoteSerializable() = default;
};

}  // namespace Game
