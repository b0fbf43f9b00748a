#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Game {

/// What a tile set can say about a tile.
enum class TileProperty {
    Terrain,
    Walkable,
    Flyable,
    RisePoint,
    RedBrick,
    IronBrick,
    SandBrick,
    RockBrickH,
    RockBrickV,
    CastleWallH,
    PlayerRebornLoc,
    EnemyRebornLoc,
    EnemyMoveLoc,
    DefenseLoc,
    WeaponLoc,
    GarageLoc,
};

/// As a tile set spells them, in the order of the enumeration.
inline constexpr auto TilePropertyNames = std::to_array<std::string_view>(
    {"terrain", "walkable", "flyable", "risePoint", "redBrick", "ironBrick", "sandBrick", "rockBrickH", "rockBrickV",
     "castleWallH", "playerRebornLoc", "enemyRebornLoc", "enemyMoveLoc", "defenseLoc", "weaponLoc", "garageLoc"});

inline constexpr size_t TilePropertyCount = TilePropertyNames.size();
static_assert(TilePropertyCount == static_cast<size_t>(TileProperty::GarageLoc) + 1);

}  // namespace Game
