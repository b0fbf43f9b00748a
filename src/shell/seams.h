#pragma once

#include <functional>
#include <string>

#include "core/geometry.h"
#include "core/object.h"
#include "core/singleton.h"
#include "data/game_namespace.h"

namespace QorLib {
class Node;
class State;
}  // namespace QorLib

namespace Game {

class IEquipment;
class QorGame;
class TankHead;
enum class WeaponEquipIndex;
struct WeaponSetModel;

/// All that the lower folders need from the higher ones. The application fills it in (app/wiring.cpp).
struct Seams : Singleton<Seams> {
    // The modes that the cover starts.
    std::function<Ref<State>(QorGame&)> CreateRamvelState;
    std::function<Ref<State>(QorGame&, const std::string& mapName)> CreateSinglePlayerState;
    std::function<Ref<State>(QorGame&, const std::string& storyName)> CreateDramaState;
    std::function<Ref<State>(QorGame&)> CreateLobbyState;

    /// The map comes back loaded.
    std::function<Ref<Node>(const std::string& mapName)> CreateTileMap;
    std::function<Ref<Object>()> CreateGameClock;
    /// For the weapon in that slot of the set.
    std::function<Ref<IEquipment>(TankHead&, const WeaponSetModel&, WeaponEquipIndex)> CreateLauncher;

    // The castle defence's share of the play layers.
    std::function<Ref<Node>()> CreateRamvelDashboard;
    /// Where the player's next attacker enters. Asking uses the place up.
    std::function<Vector2()> AttackerStartPos;
};

}  // namespace Game
