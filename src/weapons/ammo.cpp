/*
 * Implements what all ammunition does alike: it takes its values from the launcher's data, deals
 * damage, loses hit points, moves, and reports to the other devices. Effects on others go out as
 * commands to their topics, and even its own end is a command to its own topic, which its current
 * state answers. Remote messages leave only from the device that controls the owner. The turret
 * lock taken by an aimed launch is given back once, at disposal at the latest.
 */
#include "weapons/ammo.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "framework/game_camera.h"
#include "shell/qor_game.h"
#include "weapons/launcher.h"

namespace Game {

// The hit points are read through _data, so _data must stay declared before _hp. The effect scale
// follows the tank within limits: a tank at 0.8 gives 1, one at 1.3 gives 1.3, and one at 2 gives
// 1.5.
AbstractAmmo::AbstractAmmo(Launcher& launcher, const LaunchAmmoConfig& config, const Kind& kind,
                           std::unique_ptr<IMovableChecker> checker)
    : MovableMovieClip(kind.Speed * Constants::UnitSpeed, std::move(checker), config.AmmoId,
                       launcher.SideArt(kind.Art)),
      _launcher(launcher),
      _data(launcher.Data()),
      _owner(launcher.Owner()),
      _stayLayer(kind.StayLayer),
      _effScale(std::clamp(launcher.Vehicle().ScaleX(), 1.0f, 1.5f)),
      _launchPosition(config.LaunchPosition),
      _aim(MathUtils::RadianToDirection(config.AimingRadian)),
      _hp(_data.Hp),
      _holdsTurret(IsAimed(launcher.Type())) {
    SetScale(_effScale);
    PlaceAt(_launchPosition);
}

float AbstractAmmo::Damage() const { return _data.Damage; }

int AbstractAmmo::Score() const { return _data.Score; }

bool AbstractAmmo::ReduceHp(float value) {
    // Hit points stop at zero: 30 less 50 leaves 0 and returns true.
    const float left = std::max(Hp() - value, 0.0f);
    _hp = SecureFloat(left);
    return left <= 0;
}

bool AbstractAmmo::IsInMyCollisionLayer(const ICollider& other) const {
    // Layers are compared by their numeric values: 1 meets 2, but not 3.
    return std::abs(static_cast<int>(other.StayLayer()) - static_cast<int>(_stayLayer)) <= 1;
}

void AbstractAmmo::DamageTo(ICollider& other, float preferredDamage) {
    if (IsDisposed()) return;
    // Zero stands for no preference, so a caller cannot use it to ask for a harmless hit.
    const float damage = preferredDamage == 0 ? Damage() : preferredDamage;
    StatefulObj().Send(other.TopicId(), DamageCommand{.DamageValue = damage, .Hitter = this});
}

void AbstractAmmo::TriggerRecycle() {
    // The command names this very object, because other ammunition may listen to the same topic.
    if (!IsDisposed()) StatefulObj().Send(TopicId(), AmmoCommand{.Recycle = this});
}

Tank& AbstractAmmo::Shooter() const { return _launcher.Vehicle(); }

bool AbstractAmmo::IsController() const { return _owner->IsController(); }

std::string AbstractAmmo::SideArt(std::string_view name) const { return _launcher.SideArt(name); }

void AbstractAmmo::FaceAim() { SetRotation(MathUtils::CalcDegree(_aim)); }

void AbstractAmmo::PlaceAt(Vector2 position) {
    SetPosition(position);
    SetTargetPosition(position);
}

void AbstractAmmo::EnterMap(int index) { TileMapManager::Current().AddWeapon(this, _stayLayer, index); }

void AbstractAmmo::LeaveMap() {
    Stop();
    RemoveFromParent();
}

bool AbstractAmmo::FlyOnInView(int64_t deltaTime) {
    // Move returns true when the ground stops the flight, the reverse of what this method returns.
    if (Move(_aim, deltaTime)) return false;
    return !IsCastleDefence() || GameCamera::Default().IsInCamera(GetPosition());
}

void AbstractAmmo::Remote(RemoteMessage message) const {
    if (IsController() && !IsDisposed()) StatefulObj().Remote(std::move(message));
}

Ref<IState> AbstractAmmo::RemoteAndGoto(RemoteMessage message, const Ref<State>& next) const {
    // The next state has already been built by the caller at this point; on the other devices it
    // is simply dropped.
    if (!IsController()) return Retain;
    Remote(std::move(message));
    return next;
}

void AbstractAmmo::ReleaseTurret() {
    // The flag is cleared before the unlocking, so a repeated call cannot undo the lock of a later
    // shot.
    if (std::exchange(_holdsTurret, false)) _launcher.Head().TriggerLockOperation(false);
}

void AbstractAmmo::ListenToShooter() { StatefulObj().Subscribe(Shooter().TopicId()); }

void AbstractAmmo::OnDispose() {
    MovableMovieClip::OnDispose();
    ReleaseTurret();
}

RemoteMessage PositionKeys::Write(RemoteMessageType type, Vector2 position) const {
    RemoteMessage message{type};
    message.Data.Set(X, position.x).Set(Y, position.y);
    return message;
}

std::optional<Vector2> PositionKeys::Read(const RemoteMessage& message) const {
    const Vector2 position{message.Data.GetFloat(X), message.Data.GetFloat(Y)};
    // Only the position is checked here; the caller must compare the message type itself.
    if (!TileMapManager::Current().IsPositionNearMap(position)) return std::nullopt;
    return position;
}

bool IsCastleDefence() { return QorGame::PlayMode() == GamePlayMode::Ramvel; }

}  // namespace Game
