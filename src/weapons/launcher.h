#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battlefield/tank/equipment.h"
#include "weapons/weapon_data_chart.h"

namespace Game {

class Launcher;
class Tank;
class TankHead;

/// What sets one launcher apart from the next, besides its row in the chart.
struct LauncherKind {
    /// The clip that the turret shows at a launch.
    struct Effect {
        const char* ClipName = nullptr;
        float HorizontalOffset = 0;
        bool HasSideArt = false;
        /// Then it stays until a shot ends.
        bool IsLoop = false;
    };

    struct Sound {
        const char* Name = nullptr;
        /// The computer's tanks fire their main weapons so often that they would drown everything else.
        bool IsForHumansOnly = false;
    };

    std::string_view WeaponId;
    WeaponType Type;
    /// Null for a launcher that makes no ammunition.
    Ref<IAmmo> (*CreateAmmo)(Launcher&, const LaunchAmmoConfig&) = nullptr;
    Effect LaunchEffect;
    Sound LaunchSound;
};

/// A weapon on a turret. It decides whether a launch is allowed, pays for it, and owns what it has launched.
class Launcher : public IEquipment {
public:
    Launcher(TankHead& head, std::string topicId, const LauncherKind& kind);

    const std::string& TopicId() const final { return _topicId; }
    const std::string& WeaponId() const final { return _weaponId; }
    IPilot* Owner() const final;
    WeaponType Type() const final { return _kind.Type; }

    int CoolDownDuration() const final { return _data.CoolDownDuration; }
    int MaxAmmoCount() const final { return _data.MaxAmmoCount; }
    int RequiredEnPerLaunch() const final { return _data.RequiredEnPerLaunch; }
    const LauncherEffectConfig* EffectConfig() const final { return _effect ? &*_effect : nullptr; }
    const std::vector<Ref<IAmmo>>& LaunchedAmmos() const final { return _launchedAmmos; }

    bool CanLaunch() const final;
    void LaunchAmmo(const LaunchAmmoConfig& config) override;
    void PlayLaunchSound() final;
    void Recycle(IAmmo& ammo) final;

    const EquipmentData& Data() const { return _data; }
    TankHead& Head() const { return _head; }
    Tank& Vehicle() const;
    /// The name of a picture in the colours of the owner's side, as the local player sees it.
    std::string SideArt(std::string_view name) const;

protected:
    void OnDispose() override;

private:
    TankHead& _head;
    const LauncherKind& _kind;
    const EquipmentData& _data;
    const std::string _topicId;
    const std::string _weaponId;
    std::optional<LauncherEffectConfig> _effect;
    std::vector<Ref<IAmmo>> _launchedAmmos;
    int64_t _lastLaunchTime = 0;
};

}  // namespace Game
