/*
 * Plays what remains of a shot and recycles it once nothing is left to wait for. Each effect adds
 * one to a shared count and takes it off at its end; Detonate deals the damage and adds a burst
 * for what it hits.
 */
#include "weapons/explode_state.h"

#include "weapons/targets.h"
#include "weapons/weapon_effects.h"

namespace Game {

Ref<QorMovieClip> AbstractAmmoExplodeState::AwaitEffect(const std::string& clipName, Vector2 position) {
    // Counted before the clip starts, so its end can never come before its own count.
    BeginWait();
    return Keep(WeaponEffects::Play(clipName, position, Guard([this] { EndWait(); })));
}

void AbstractAmmoExplodeState::EndWait() {
    if (--_waitCount == 0) _ammo.TriggerRecycle();
}

void AbstractAmmoExplodeState::ShowHitFlash() {
    const auto flash = AwaitEffect("eff_hit");
    flash->SetScale(_ammo.EffScale() * 0.8f);
    flash->SetRotation(_ammo.Rotation() - 30);
}

void AbstractAmmoExplodeState::ShowBurst(const std::string& clipName, Vector2 position) {
    const auto burst = AwaitEffect(clipName, position);
    burst->SetScale(_ammo.EffScale() * 1.2f);
    burst->SetAlpha(0.75f);
}

void AbstractAmmoExplodeState::ShowWave(float radius) {
    const auto wave = AwaitEffect("eff_explodeWave");
    wave->SetSize(2 * radius, 2 * radius);
    wave->SetAlpha(0.8f);
    WeaponSounds::Play("snd_explode", _ammo.CurrentLocation());
}

void AbstractAmmoExplodeState::Detonate(const Blast& blast) {
    const Vector2 center = _ammo.GetPosition();
    WallOnce wall;
    for (ICollider* target : CollisionManager::GetCollidersNear(center, blast.Radius, nullptr)) {
        if (Distance(target->GetPosition(), center) > blast.Radius) continue;
        if (target->TopicId() == blast.SparedTopicId) continue;
        const bool isAmmo = IsAmmo(*target);
        // Tanks and walls of its own side are spared in any case, its own side's ammunition only
        // if the blast says so.
        if (_ammo.IsPartner(target) && (!isAmmo || blast.SparesOwnAmmo)) continue;
        if (!wall.Admits(*target)) continue;

        if (!isAmmo) ShowBurst(WeaponEffects::HitStar, target->GetPosition());
        _ammo.DamageTo(*target);
        if (IsDisposed()) return;
    }
}

}  // namespace Game
