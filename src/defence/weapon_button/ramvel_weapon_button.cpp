/*
 * Keeps a sub-weapon's energy as a row of slots, each with a bar that shows it. `IncreaseEn` fills
 * the slots, `TriggerLaunchSubWeapon` sends the launch and empties one, and `Reset` empties them
 * all. All three change a slot through `SetMissingEn`, which keeps the amount and the bar in step.
 * The state that is active decides when they are called.
 */
#include "defence/weapon_button/ramvel_weapon_button.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/pilot.h"
#include "battlefield/tank/tank.h"
#include "data/commands.h"
#include "defence/weapon_button/idle_state.h"
#include "display/color_squares.h"
#include "display/display_bar.h"
#include "weapons/weapon_data_chart.h"
#include "weapons/weapon_image_view.h"

namespace Game {
namespace {

// The row of energy bars.
constexpr float PaddingH = 10;
constexpr float GapH = 1;
constexpr float BarHeight = 4;
constexpr float BorderThickness = 1;
constexpr float AboveTileBottom = 14;

struct CategoryLook {
    // A function rather than a finished sprite, because every bar needs a fill of its own.
    Ref<QorSprite> (*MakeBarFill)();
    const char* RingClip;
};

/// A weapon that fires by itself has no button, and raises an error.
CategoryLook LookOf(RamvelWeaponCategory category) {
    // Indexed by the category's numeric value, so the rows must keep the order of the enumerators.
    constexpr std::array<CategoryLook, 3> Looks{{{ColorSquares::Orange, "eff_rollingRing_orange"},
                                                 {ColorSquares::Blue, "eff_rollingRing_blue"},
                                                 {ColorSquares::Green, "eff_rollingRing_green"}}};
    return Looks.at(static_cast<size_t>(category));
}

}  // namespace

RamvelWeaponButton::RamvelWeaponButton(std::string topicId, const std::string& weaponId, int maxFillAbleCount)
    : StatefulButton(std::move(topicId), "img_weaponSlotBg0000", "img_weaponSlotBg0000"),
      _weapon(WeaponDataChart::Get(weaponId)) {
    AddChild(WeaponImageView::WithoutBackground(weaponId));
    _barsContainer = AddChild(Make<QorContainer>());
    _rollingRing = AddChild(CreateRollingRing());
    // Needs the container and the ring, because it fills the one and, through `Reset`, hides the
    // other.
    SetMaxFillAbleCount(maxFillAbleCount);
    Activate(Make<RamvelWepBtnIdleState>(*this));
}

std::string RamvelWeaponButton::WeaponId() const { return std::string(_weapon.WeaponId); }

RamvelWeaponCategory RamvelWeaponButton::Category() const { return _weapon.RamvelCategory; }

int RamvelWeaponButton::MaxMergedCount() const { return _weapon.RamvelWeaponBtnMaxMergedCount; }

float RamvelWeaponButton::LaunchCost() const { return static_cast<float>(_weapon.RequiredEnPerLaunch); }

Ref<QorMovieClip> RamvelWeaponButton::CreateRollingRing() const {
    return Make<QorMovieClip>(LookOf(Category()).RingClip, true);
}

void RamvelWeaponButton::SetMaxFillAbleCount(int count) {
    // At least one slot keeps the division below from dividing by zero. It also makes the
    // constructor's call build the row, since the count is still 0 then.
    count = std::max(count, 1);
    if (count == MaxFillAbleCount()) return;
    _slots.clear();
    _barsContainer->DisposeChildren();

    const auto barCount = static_cast<float>(count);
    const float gaps = (barCount - 1) * GapH;
    // Rounded down to whole units. At a width of 100, four bars get (100 - 20 - 3) / 4 = 19.25, so
    // 19 each; the row is then 79 wide and starts at -39.5, which keeps it centred.
    const float barWidth = std::trunc((HitRect().width - 2 * PaddingH - gaps) / barCount);
    Vector2 position{-(barCount * barWidth + gaps) / 2, AboveTileBottom - TileMapManager::Current().HalfTileHeight()};
    for (int i = 0; i < count; ++i, position.x += barWidth + GapH) {
        const auto bar = Make<DisplayBar>(barWidth, BarHeight, LookOf(Category()).MakeBarFill(), ColorSquares::Black(),
                                          ColorSquares::Black(), BorderThickness);
        bar->SetPosition(position);
        _slots.push_back({.Bar = _barsContainer->AddChild(bar)});
    }
    Reset();
}

int RamvelWeaponButton::AbleToLaunchCount() const {
    return static_cast<int>(std::ranges::count_if(_slots, &Slot::IsFull));
}

// Energy beyond a full slot is lost, which leaves exactly zero missing. With a cost of 200 and 50
// missing, the bar is three quarters wide.
void RamvelWeaponButton::SetMissingEn(Slot& slot, float missing) {
    missing = std::max(missing, 0.0f);
    slot.MissingEn = SecureFloat(missing);
    slot.Bar->SetBarWidth(slot.Bar->MaxBarWidth() * (1 - missing / LaunchCost()));
}

void RamvelWeaponButton::IncreaseEn(float value) {
    _rollingRing->SetVisible(AbleToLaunchCount() > 0);
    // The slots fill side by side, not one after another: three empty ones become full in the same
    // call.
    for (Slot& slot : _slots) {
        if (!slot.IsFull()) SetMissingEn(slot, slot.MissingEn.Value() - value);
    }
}

// The command goes out even if no slot is full, and then nothing is spent, so callers check
// `AbleToLaunchCount` beforehand.
void RamvelWeaponButton::TriggerLaunchSubWeapon(const Tank& tank) {
    StatefulObj().Send(tank.Owner()->TopicId(), RamvelCommand{.LaunchedEquipmentIndex = _equipIndex});
    const auto full = std::ranges::find_if(_slots, &Slot::IsFull);
    if (full != _slots.end()) SetMissingEn(*full, LaunchCost());
    _rollingRing->SetVisible(AbleToLaunchCount() > 0);
}

void RamvelWeaponButton::Reset() {
    TileMapManager::Current().AddObjectUI(this);
    _rollingRing->SetVisible(false);
    for (Slot& slot : _slots) SetMissingEn(slot, LaunchCost());
}

}  // namespace Game
