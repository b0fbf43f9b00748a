#pragma once

#include <string>
#include <vector>

#include "data/weapon_kinds.h"
#include "display/draggable.h"
#include "framework/secure_values.h"

namespace Game {

class DisplayBar;
class Tank;
struct EquipmentData;

/// An owned sub-weapon on its tile. In a battle its slots fill with energy, and each full slot pays for one launch.
/// What a touch does depends on its state: nothing at rest, a launch in a battle, a move in the garage.
class RamvelWeaponButton final : public StatefulButton, public virtual IDraggable {
public:
    /// Puts itself on the map's interface layer. The topic is the owned weapon's id.
    RamvelWeaponButton(std::string topicId, const std::string& weaponId, int maxFillAbleCount);

    std::string WeaponId() const;
    RamvelWeaponCategory Category() const;

    /// The partners' turret slot that holds this weapon. A button that is not on a weapon tile has none.
    WeaponEquipIndex EquipIndex() const { return _equipIndex; }
    void SetWeaponEquipIndex(WeaponEquipIndex index) { _equipIndex = index; }
    bool IsEquipped() const { return _equipIndex != WeaponEquipIndex::Dummy; }

    /// The number of slots. Another number empties them all.
    int MaxFillAbleCount() const { return static_cast<int>(_slots.size()); }
    void SetMaxFillAbleCount(int count);
    /// The most slots that merging may give it.
    int MaxMergedCount() const;
    /// The number of full slots.
    int AbleToLaunchCount() const;

    /// Every slot gains that much.
    void IncreaseEn(float value);
    /// Spends the leftmost full slot, whether or not the tank obeys.
    void TriggerLaunchSubWeapon(const Tank& tank);
    /// Empties the slots and returns to the top of the interface layer.
    void Reset();

    /// A looping ring in the colour of the weapon's category.
    Ref<QorMovieClip> CreateRollingRing() const;

private:
    struct Slot {
        /// What it lacks rather than what it holds, because only a secure zero is exact.
        SecureFloat MissingEn;
        Ref<DisplayBar> Bar;

        bool IsFull() const { return MissingEn.Value() <= 0; }
    };

    float LaunchCost() const;
    void SetMissingEn(Slot& slot, float missing);

    const EquipmentData& _weapon;
    WeaponEquipIndex _equipIndex = WeaponEquipIndex::Dummy;
    std::vector<Slot> _slots;
    Ref<QorContainer> _barsContainer;
    Ref<QorMovieClip> _rollingRing;
};

}  // namespace Game
