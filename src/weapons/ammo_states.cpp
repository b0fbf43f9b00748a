/*
 * Supplies the frame on which the states of ammunition are built: obeying the recycle command,
 * cleaning up on exit, and finding and trading hits. A recycle command leads to the final state,
 * which hands the ammunition back to its launcher. Contact states look for touches at intervals,
 * deal damage and record who has hit them, leaving the consequences to the derived state.
 */
#include "weapons/ammo_states.h"

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "weapons/launcher.h"
#include "weapons/weapon_effects.h"

namespace Game {

/// The last state of all ammunition.
class AmmoRecycleState final : public State {
public:
    explicit AmmoRecycleState(AbstractAmmo& ammo) : State(false), _ammo(ammo) {}

private:
    // The ammunition is disposed through this call, so nothing may use it afterwards.
    void OnEnter() override { _ammo._launcher.Recycle(_ammo); }

    AbstractAmmo& _ammo;
};

AbstractAmmoRecyclableState::AbstractAmmoRecyclableState(AbstractAmmo& ammo, bool isTimeAware)
    : QorState(isTimeAware), _recyclable(ammo) {
    Bind(&AbstractAmmoRecyclableState::ProcessAmmoCommand);
}

Ref<IState> AbstractAmmoRecyclableState::ProcessAmmoCommand(const AmmoCommand& command) {
    // The address decides, so a command meant for another piece under the same topic is ignored.
    return command.Recycle == &_recyclable ? Make<AmmoRecycleState>(_recyclable) : Retain;
}

void AbstractAmmoRecyclableState::AddEffect(Node& node) { TileMapManager::Current().AddEffect(&node); }

void AbstractAmmoRecyclableState::StartLoopSound(const std::string& soundName, Vector2Int tile) {
    _loopSoundId = WeaponSounds::Loop(soundName, tile);
}

void AbstractAmmoRecyclableState::TrackLoopSound(Vector2Int tile) {
    if (_loopSoundId && EveryNthFrame(12) && !_recyclable.Shooter().IsMine()) WeaponSounds::Move(*_loopSoundId, tile);
}

// This override is final in the base, so no derived state can forget to stop the sound or dispose
// its nodes.
void AbstractAmmoRecyclableState::OnExit() {
    if (_loopSoundId) WeaponSounds::Stop(*_loopSoundId);
    for (const Ref<Node>& node : _keptNodes) node->Dispose();
}

AbstractAmmoContactState::AbstractAmmoContactState(AbstractAmmo& ammo)
    : AbstractAmmoRecyclableState(ammo), _collisionHandler(ammo), _hitter(ammo) {
    Bind(&AbstractAmmoContactState::ProcessDamageCommand);
}

std::vector<ICollider*> AbstractAmmoContactState::NewContacts(bool stopAtFirst) {
    if (!EveryNthFrame(ContactFrames)) return {};
    return _collisionHandler.CollideUpdate(&_hitter, stopAtFirst, ContactTolerance);
}

bool AbstractAmmoContactState::TradeBlows(ICollider& other) {
    _hitter.DamageTo(other);
    // The blow dealt above may have disposed this state. The result is then false without any loss
    // of hit points, so false alone does not mean that the caller may go on.
    return !IsDisposed() && _hitter.ReduceHp(other.Damage());
}

Ref<IState> AbstractAmmoContactState::ProcessDamageCommand(const DamageCommand& command) {
    if (command.DamageValue <= 0) return Retain;
    // Recorded before the answer, so the ammunition will not hit back. A hit without positive
    // damage returns earlier and leaves no record.
    if (command.Hitter) _collisionHandler.AddHitten(*command.Hitter);
    return OnDamaged(command.DamageValue, command.Hitter);
}

}  // namespace Game
