/*
 * Builds the picture of a weapon from a background, if wanted, a frame and an icon, added in that
 * order.
 */
#include "weapons/weapon_image_view.h"

#include <algorithm>

#include "framework/qor_log.h"
#include "weapons/weapon_data_chart.h"

namespace Game {
namespace {

const char* FrameOf(RamvelWeaponCategory category) {
    switch (category) {
        case RamvelWeaponCategory::TargetedTank: return "ui_weaponSlot_orange0000";
        case RamvelWeaponCategory::TargetedTile: return "ui_weaponSlot_blue0000";
        case RamvelWeaponCategory::DirectUse: return "ui_weaponSlot_green0000";
        // Leaves the switch for the error below. As there is no default, compilers can warn when a
        // new category has no case.
        case RamvelWeaponCategory::Auto: break;
    }
    throw QorLog::Error("WeaponImageView", "RamvelWeaponCategory = Auto is illegal!");
}

}  // namespace

WeaponImageView::WeaponImageView(std::string_view weaponId, bool hasBackground) {
    if (hasBackground) AddLayer("img_weaponSlotBg0000");
    AddLayer(FrameOf(WeaponDataChart::Get(weaponId).RamvelCategory));
    AddLayer("icon_wep" + std::string(weaponId) + "0000");
}

void WeaponImageView::AddLayer(const std::string& elementName) {
    const auto layer = AddChild(Make<QorSprite>(elementName));
    // Width and height grow separately: layers of 80 x 60 and 50 x 70 give 80 x 70.
    _size = {std::max(_size.x, layer->Width()), std::max(_size.y, layer->Height())};
}

}  // namespace Game
