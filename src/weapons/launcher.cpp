/*
 * Decides whether a turret may launch, records each launch and its cost, and holds the ammunition
 * until it is recycled or the launcher is disposed. LaunchAmmo does not ask CanLaunch again, so
 * that check has to come first. The launch time and the list that LaunchAmmo writes are what
 * CanLaunch reads the next time, and Recycle makes room in that list.
 */
#include "weapons/launcher.h"

#include "battlefield/game_duration_manager.h"
#include "battlefield/tank/tank.h"
#include "framework/list_utils.h"
#include "weapons/ammo.h"
#include "weapons/weapon_effects.h"

namespace Game {
namespace {

int64_t Now() { return GameDurationManager::Instance().CurrentDuration(); }

}  // namespace

Launcher::Launcher(TankHead& head, std::string topicId, const LauncherKind& kind)
    : _head(head),
      _kind(kind),
      _data(WeaponDataChart::Get(kind.WeaponId)),
      _topicId(std::move(topicId)),
      _weaponId(kind.WeaponId) {
    const LauncherKind::Effect& effect = kind.LaunchEffect;
    // Without a clip _effect stays empty, and EffectConfig answers null.
    if (!effect.ClipName) return;
    const auto clip = Make<QorMovieClip>(effect.HasSideArt ? SideArt(effect.ClipName) : effect.ClipName, effect.IsLoop);
    clip->Stop();
    _effect = {clip, effect.HorizontalOffset};
}

IPilot* Launcher::Owner() const { return Vehicle().Owner(); }

Tank& Launcher::Vehicle() const { return _head.Vehicle(); }

std::string Launcher::SideArt(std::string_view name) const {
    return std::string(name).append(Vehicle().IsOnMySide() ? "_partner" : "_enemy");
}

bool Launcher::CanLaunch() const {
    if (!_head.IsReadyToFire()) return false;
    // The castle's defenders pay with the energy of the weapon buttons.
    if (IsCastleDefence() && Vehicle().IsOnMySide()) return true;
    // A Missile has a cap of 3 and a cool-down of 2500: with three in flight a fourth is refused,
    // and after a launch at 10000 the next is possible from 12500.
    return LaunchedAmmoCount() < MaxAmmoCount() && Now() - _lastLaunchTime >= CoolDownDuration() &&
           Vehicle().HasEnoughEn(*this);
}

void Launcher::LaunchAmmo(const LaunchAmmoConfig& config) {
    if (!_kind.CreateAmmo) return;
    _lastLaunchTime = Now();
    _launchedAmmos.push_back(_kind.CreateAmmo(*this, config));
    // The energy is charged only where the owner is the controller.
    if (Owner()->IsController()) Vehicle().ReduceEn(static_cast<float>(RequiredEnPerLaunch()));
}

void Launcher::PlayLaunchSound() {
    const LauncherKind::Sound& sound = _kind.LaunchSound;
    if (!sound.Name || (sound.IsForHumansOnly && Owner()->IsComputer())) return;
    WeaponSounds::Play(sound.Name, Vehicle().CurrentLocation());
}

void Launcher::Recycle(IAmmo& ammo) {
    if (_effect) {
        _effect->EffectClip->GotoAndStop(0);
        _effect->EffectClip->RemoveFromParent();
    }
    if (ListUtils::Remove(_launchedAmmos, &ammo)) ammo.Dispose();
}

void Launcher::OnDispose() {
    if (_effect) _effect->EffectClip->Dispose();
    // The list is emptied before the loop, so a Recycle that comes back from Dispose finds nothing
    // to remove and cannot change the vector being walked.
    for (const Ref<IAmmo>& ammo : std::exchange(_launchedAmmos, {})) ammo->Dispose();
}

}  // namespace Game
