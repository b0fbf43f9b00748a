/*
 * Builds an invisible tank that carries the button's weapon beside dummies, and launches through
 * the button so that a slot is spent as usual.
 */
#include "defence/weapon_button/launcher_tank.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "defence/tank_factories.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "framework/game_camera.h"
#include "shell/triggers.h"

namespace Game {

LauncherTank::LauncherTank(RamvelWeaponButton& button) : _button(button) {
    using RamvelTankFactory::Endless;
    WeaponSetModel set = RamvelWeaponSetModelFactory::CreateWithEmptySlots("DummyMain");
    // The weapon must sit at the button's own index, since that is the index the launch command
    // names. `at` throws if the index lies outside the set.
    set.weapons.at(static_cast<size_t>(button.EquipIndex())) = button.WeaponId();

    // A pilot launches only from within the view.
    const auto pilot = Make<AiPilot>(static_cast<int>(RamvelTeamId::Mine));
    _tank = Make<Tank>(*pilot, GameCamera::Default().Center(), set, TankDecoConfig::Default, Endless, Endless, true);
    _tank->SetVisible(false);
    TileMapManager::Current().AddChild(_tank);
    Triggers::Instance().TriggerStartPlay(pilot->TopicId());
}

void LauncherTank::Launch() { _button.TriggerLaunchSubWeapon(*_tank); }

void LauncherTank::LaunchFrom(Vector2 position) {
    // The tank moves first, so that the launch starts from the new position.
    _tank->PlaceAt(position);
    Launch();
}

void LauncherTank::Scrap() { RamvelTankFactory::Scrap(*_tank); }

}  // namespace Game
