#pragma once

#include <array>

#include "data/game_namespace.h"
#include "data/weapon_kinds.h"
#include "framework/qor_nodes.h"

// What shows the aim while a weapon button is dragged. Each is empty until it is switched to a weapon's category.

namespace Game {

/// A rubber band with a dot at each end, running along x from its origin.
class DraggableLine final : public QorContainer {
public:
    DraggableLine(const std::string& lineImageName, const std::string& circleImageName);

    /// From tip to tip, whereas the setter takes the distance between the dots' centres.
    float Width() const { return _lineBody->Width() + _endDot->Width(); }
    void SetWidth(float width);

private:
    Ref<QorSprite> _endDot;
    Ref<QorSprite> _lineBody;
};

/// Shows one of three looks, by the category of the weapon.
class CategoryVisual : public QorContainer {
public:
    /// Raises an error for `Auto`: such a weapon is never aimed.
    void SwitchWith(RamvelWeaponCategory category);

protected:
    using Looks = std::array<Ref<Node>, 3>;

    explicit CategoryVisual(const Looks& looks);

    Node* Current() const { return _current; }

private:
    Looks _all;
    Node* _current = nullptr;
};

class WeaponDraggableLine final : public CategoryVisual {
public:
    WeaponDraggableLine();

    float Width() const;
    void SetWidth(float width);
    /// Stretches the line to a point in its parent's coordinates.
    void Adjust(Vector2 targetPos);

private:
    DraggableLine* Line() const { return static_cast<DraggableLine*>(Current()); }
};

class WeaponRollingStar : public CategoryVisual {
public:
    WeaponRollingStar();

protected:
    explicit WeaponRollingStar(const Looks& looks) : CategoryVisual(looks) {}
};

class WeaponTargetCircle final : public WeaponRollingStar {
public:
    WeaponTargetCircle();
};

}  // namespace Game
