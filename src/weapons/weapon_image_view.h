#pragma once

#include <string>
#include <string_view>

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

namespace Game {

/// A weapon's icon in the frame of its category, centred on the view. Weapons that fire by themselves have no picture,
/// and raise an error.
class WeaponImageView final : public QorContainer {
public:
    static Ref<WeaponImageView> Create(std::string_view weaponId) { return Make<WeaponImageView>(weaponId, true); }
    static Ref<WeaponImageView> WithoutBackground(std::string_view weaponId) {
        return Make<WeaponImageView>(weaponId, false);
    }

    WeaponImageView(std::string_view weaponId, bool hasBackground);

    /// Of the largest layer, before the view's own scale.
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }

private:
    void AddLayer(const std::string& elementName);

    Vector2 _size;
};

}  // namespace Game
