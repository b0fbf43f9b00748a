/*
 * Carries a tank from its tile to another one marked for defence or garage use. Picking the tank
 * up shuts it down and lights up the permitted areas, and Land reverses the shutdown and returns
 * the tank to the map's tank layer. The flag `_isInTheAir` ties the two together, so that each way
 * out of a drag can tell whether a landing is still owed.
 */
#include "battlefield/tank/tank_main_ramvel_dragging_state.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_main_states.h"
#include "display/color_squares.h"
#include "shell/triggers.h"

namespace Game {

TankMainRamvelDraggingState::TankMainRamvelDraggingState(Tank& vehicle, IDraggableFinder& finder)
    : BaseRamvelDraggingState(vehicle, vehicle.Body().TextureRect(), finder), _vehicle(vehicle) {}

void TankMainRamvelDraggingState::OnEnter() {
    BaseRamvelDraggingState::OnEnter();
    _vehicle.StatefulObj().Subscribe(EventMaskerTopicId);
}

void TankMainRamvelDraggingState::OnExit() {
    _vehicle.StatefulObj().UnSubscribe(EventMaskerTopicId);
    BaseRamvelDraggingState::OnExit();
    // A state left in mid-drag gets no landing from the drag callbacks, so it is made up here.
    // Land clears the flag, so a tank already set down is not rebooted again.
    if (_isInTheAir && !_vehicle.IsDisposed()) Land();
}

void TankMainRamvelDraggingState::OnDragBegin() {
    BaseRamvelDraggingState::OnDragBegin();
    _isInTheAir = true;
    _vehicle.Shutdown();
    Triggers::Instance().TriggerShowHighlightAreas({AreaType::Defense, AreaType::Garage});
}

bool TankMainRamvelDraggingState::OnDragEnd() {
    Triggers::Instance().TriggerHideHighlightAreas();
    // When the base refuses the drop, the tank stays shut down and in the air until OnPullbackEnd
    // or OnExit lands it.
    if (!BaseRamvelDraggingState::OnDragEnd()) return false;
    Land();
    TriggerRefreshDraggableObj();
    return true;
}

void TankMainRamvelDraggingState::OnLeaveDraggingState() {
    // OnExit does not hide the areas, so a drag cut short has to do it here, while the flag still
    // tells.
    if (_isInTheAir) Triggers::Instance().TriggerHideHighlightAreas();
    Goto(Make<TankMainOperatingState>(_vehicle));
}

bool TankMainRamvelDraggingState::IsTileAbleToSetUp(Vector2Int tile) const {
    const TileMapManager& map = TileMapManager::Current();
    return map.IsTileLocContainsProperty(tile, TileProperty::DefenseLoc) ||
           map.IsTileLocContainsProperty(tile, TileProperty::GarageLoc);
}

Ref<QorSprite> TankMainRamvelDraggingState::CreateRollingHighlight() {
    auto highlight = ColorSquares::Green();
    highlight->SetAlpha(0.6f);
    return highlight;
}

void TankMainRamvelDraggingState::Land() {
    _isInTheAir = false;
    TileMapManager::Current().AddToTankLayer(&_vehicle);
    _vehicle.Reboot();
}

}  // namespace Game
