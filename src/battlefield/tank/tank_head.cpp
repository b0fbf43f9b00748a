/*
 * Builds a tank's turret from its look and weapon set, and gives the turret states what they act
 * through: launchers, muzzle position, effects and orders to the tank. The turret subscribes to
 * the tank's topic, so commands posted there reach its current state, and TriggerLockOperation()
 * and TriggerFastIncreaseEn() post back to that same topic. Launchers sit in a vector whose index
 * is the slot number.
 */
#include "battlefield/tank/tank_head.h"

#include <algorithm>

#include "battlefield/tank/tank.h"
#include "battlefield/tank/tank_deco_config.h"
#include "battlefield/tank/tank_head_states.h"
#include "data/commands.h"
#include "shell/seams.h"

namespace Game {
namespace {

constexpr Vector2 MuzzleOffset{40, 0};
constexpr size_t SlotCount = static_cast<size_t>(WeaponEquipIndex::SubMax);

}  // namespace

TankHead::TankHead(Tank& vehicle, const WeaponSetModel& weaponSet)
    : StatefulContainer(vehicle.TopicId() + "_H"), _vehicle(vehicle) {
    SetEquipments(weaponSet);

    const TankDecoModel& look = vehicle.DecoConfig();
    // The first weapon is the main one. With no weapons the id is empty, and the barrel is the
    // look's own.
    const std::string mainWeaponId = weaponSet.weapons.empty() ? "" : weaponSet.weapons.front();
    AddChild(Make<QorSprite>(look.head));
    AddChild(Make<QorSprite>(look.eye));
    _launcherSprite = AddChild(TankDecoConfig::CreateMainWeaponBarrel(mainWeaponId, look.barrel));
    if (!look.helmet.empty()) AddChild(Make<QorSprite>(look.helmet));

    StatefulObj().Subscribe(vehicle.TopicId());
    // Comes last, so that the first state finds the launchers, the sprites and the subscription in
    // place.
    Activate(Make<TankHeadReadyState>(*this));
}

void TankHead::OnDispose() {
    StatefulContainer::OnDispose();
    DisposeEquipments();
}

// The slot may come from a remote message. A negative value becomes a huge index here and also
// gives null.
IEquipment* TankHead::Equipment(WeaponEquipIndex slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < _equipments.size() ? _equipments[index].Get() : nullptr;
}

void TankHead::SetEquipments(const WeaponSetModel& weaponSet) {
    DisposeEquipments();
    // Weapons beyond SlotCount are ignored.
    for (size_t slot = 0; slot < std::min(weaponSet.weapons.size(), SlotCount); ++slot) {
        _equipments.push_back(Seams::Instance().CreateLauncher(*this, weaponSet, static_cast<WeaponEquipIndex>(slot)));
    }
}

// The list is emptied before the first Dispose(), so Equipment() gives null to whatever runs
// meanwhile.
void TankHead::DisposeEquipments() {
    // A shot that ends here unlocks the turret, whose state may then look at the slots.
    for (const auto& equipment : std::exchange(_equipments, {})) equipment->Dispose();
}

bool TankHead::HasLaunchedAmmo() const {
    return std::ranges::any_of(_equipments, [](const auto& equipment) { return equipment->LaunchedAmmoCount() > 0; });
}

bool TankHead::IsReadyToFire() const {
    return dynamic_cast<const TankHeadReadyState*>(StatefulObj().CurrentState()) != nullptr;
}

/// A tank's parent always has the map's coordinates.
Vector2 TankHead::LaunchPosition() const {
    // The muzzle goes from turret to tank to map coordinates. With an unturned, unscaled tank at
    // (100, 200), and turret and barrel at their origins, it is (140, 200).
    return (_vehicle.LocalTransform() * LocalTransform()).Apply(_launcherSprite->GetPosition() + MuzzleOffset);
}

// Sets the target as well as the rotation; otherwise the next easing step would turn the turret
// back toward the old target.
void TankHead::Face(float degrees) {
    SetTargetRotation(degrees);
    SetRotation(degrees);
}

void TankHead::AddEffect(const LauncherEffectConfig* effect) {
    if (!effect || !effect->EffectClip || IsDisposed()) return;
    QorMovieClip& clip = *effect->EffectClip;
    clip.SetX(_launcherSprite->X() + effect->HorizontalOffset);
    if (!clip.IsLoop()) {
        // The callback is stored on the clip it refers to. Rewinding to frame 0 leaves the clip
        // ready for the next shot.
        clip.FinishedCallback = [&clip] {
            clip.GotoAndStop(0);
            clip.RemoveFromParent();
        };
    }
    AddChild(&clip);
    clip.GotoAndPlay(0);
}

void TankHead::TriggerLockOperation(bool isLock) {
    if (!_vehicle.IsDisposed()) StatefulObj().Send(_vehicle.TopicId(), TankCommand{.LockOperation = isLock});
}

void TankHead::TriggerFastIncreaseEn() { StatefulObj().Send(_vehicle.TopicId(), TankCommand{.FastIncreaseEn = true}); }

}  // namespace Game
