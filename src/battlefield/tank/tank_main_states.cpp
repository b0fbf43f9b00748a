/*
 * Takes a tank from service through its explosion to its deletion. The operating state decides or
 * replays damage, keeps the tank's tile marked on the map, and passes each dispatched package on
 * to an inner machine for movement. A fatal hit leads to the explode state, and the end of its
 * clip leads to the destroyed state, which waits for the tank's shots before it asks for deletion.
 * A destroy command goes straight to the destroyed state, without an explosion.
 */
#include "battlefield/tank/tank_main_states.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/operating_states.h"
#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_gauges.h"
#include "battlefield/tank/tank_main_ramvel_dragging_state.h"
#include "data/commands.h"
#include "data/remote_message.h"
#include "display/qor_sound_effect_manager.h"
#include "framework/state_machine.h"
#include "shell/qor_game.h"

namespace Game {
namespace {

// Shared by the sender in ProcessDamageCommand and the reader in ProcessRemoteMessage. GetFloat
// reads anything but an exact float as 0, so the value must be stored as a float or the hit is
// lost on other devices.
constexpr std::string_view DamageKey = "syHp";
constexpr float ExplosionSizeInTanks = 2.5f;

}  // namespace

TankMainOperatingState::TankMainOperatingState(Tank& vehicle) : _vehicle(vehicle) {
    Bind(&TankMainOperatingState::ProcessDamageCommand);
    Bind(&TankMainOperatingState::ProcessTankCommand);
    Bind(&TankMainOperatingState::ProcessRemoteMessage);
}

void TankMainOperatingState::OnEnter() {
    _operatingStateMachine = Make<StateMachine>(Make<OperatingStaticState>(_vehicle, _vehicle.GetPosition()));
    _operatingStateMachine->Start();
}

void TankMainOperatingState::OnExit() {
    // Moving the mark to the no-tile marker releases the real tile, which would otherwise keep
    // this tank's id after the state has ended.
    Occupy(Constants::Vector2IntDummy);
    _operatingStateMachine->Dispose();
}

void TankMainOperatingState::OnAfterDispatch(const PostPackage& package) {
    _operatingStateMachine->ProcessTrigger(package);
}

Ref<IState> TankMainOperatingState::OnEnterTime() {
    // The castle's defenders cannot be hurt, so their bars would only be clutter.
    const bool isAlly = _vehicle.IsOnMySide() && !QorGame::IsCastleDefence();
    TankGauges& gauges = _vehicle.Gauges();
    gauges.UpdateHpBarPos(_vehicle.IsMine() || isAlly || gauges.WasHitLately());
    gauges.UpdateEnBarPos(true);
    Occupy(_vehicle.CurrentLocation());
    return Retain;
}

void TankMainOperatingState::Occupy(Vector2Int tile) {
    // This runs on every time step, so the marks are touched only when the tile changes. Going
    // from (3, 4) to (4, 4) unmarks the first and marks the second. Without a map `_stayLoc` is
    // left alone, so the mark is made once a map exists.
    if (tile == _stayLoc || !TileMapManager::Exists()) return;
    TileMapManager::Current().UnmarkTileTank(_stayLoc, _vehicle.TopicId());
    TileMapManager::Current().MarkTileTank(tile, _vehicle.TopicId());
    _stayLoc = tile;
}

Ref<IState> TankMainOperatingState::ProcessDamageCommand(const DamageCommand& command) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // damage.
    if (!(command.DamageValue > 0) || !command.Hitter) return Retain;

    // A player is hurt by what their own device sees, and a computer tank by what the shooter's sees.
    const IPilot* judge = _vehicle.Owner()->IsComputer() ? command.Hitter->Owner() : _vehicle.Owner();
    // A device that is not the judge drops the hit here and learns of it through
    // ProcessRemoteMessage. Applying it in both places would take the damage twice.
    if (!judge || !judge->IsController()) return Retain;

    const bool isDestroyed = _vehicle.ReduceHp(command.DamageValue);
    _vehicle.TriggerEarned(*command.Hitter, isDestroyed);
    if (isDestroyed) {
        _vehicle.StatefulObj().Remote({RemoteMessageType::TankMainExplode, {}});
        return Make<TankMainExplodeState>(_vehicle);
    }
    _vehicle.StatefulObj().Remote(
        {RemoteMessageType::TankMainOperating, MapData().Set(DamageKey, command.DamageValue)});
    return Retain;
}

Ref<IState> TankMainOperatingState::ProcessTankCommand(const TankCommand& command) {
    if (command.DestroyTank) return Make<TankMainDestroyedState>(_vehicle);
    if (command.EnableDragging == true && command.DraggableFinder) {
        return Make<TankMainRamvelDraggingState>(_vehicle, *command.DraggableFinder);
    }
    return Retain;
}

Ref<IState> TankMainOperatingState::ProcessRemoteMessage(const RemoteMessage& message) {
    // The result of ReduceHp is ignored below: a replaying device explodes the tank only on this
    // message, not when its own count of hit points runs out.
    if (message.Type == RemoteMessageType::TankMainExplode) return Make<TankMainExplodeState>(_vehicle);
    // A damage that is not above zero changes nothing.
    if (message.Type == RemoteMessageType::TankMainOperating) _vehicle.ReduceHp(message.Data.GetFloat(DamageKey));
    return Retain;
}

void TankMainExplodeState::OnEnter() {
    _vehicle.Shutdown();
    _vehicle.Gauges().UpdateAimingGuideLineRotation(false);
    _vehicle.Gauges().UpdateDirCirclePos(false);

    // The clip keeps this callback, so Guard turns it into a no-op once the state has been
    // disposed.
    const auto onFinished = [this](QorMovieClip&) { Goto(Make<TankMainDestroyedState>(_vehicle)); };
    _explodeClip = EffectFactory::Generate("eff_vehicleExplode", _vehicle.GetPosition(), Guard(onFinished), true);
    // A collider of 40 by 30 gives an explosion of 100 by 75.
    const Vector2 size = _vehicle.ColliderSize() * ExplosionSizeInTanks;
    _explodeClip->SetSize(size.x, size.y);
    _explodeClip->SetAlpha(0.75f);

    _vehicle.Body().Stop();
    _vehicle.RemoveFromParent();

    if (!TileMapManager::Exists()) return;
    TileMapManager& map = TileMapManager::Current();
    map.AddEffect(_explodeClip);
    QorSoundEffectManager::Instance().PlaySound("snd_explode", _vehicle.CurrentLocation(), map.CameraCenterLocation());
}

void TankMainDestroyedState::OnEnter() {
    _vehicle.Gauges().HideAll();
    Repeat(&TankMainDestroyedState::WaitForAmmo);
}

void TankMainDestroyedState::WaitForAmmo() {
    if (_vehicle.Head().HasLaunchedAmmo()) return;
    // Cancelled before the request, so that the deletion is asked for once.
    CancelRepeat(&TankMainDestroyedState::WaitForAmmo);
    _vehicle.TriggerDelete();
}

}  // namespace Game
