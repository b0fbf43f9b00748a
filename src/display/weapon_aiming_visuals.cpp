/*
 * Draws the aim as a line, a ring or a circle, each prepared in three colours of which one at most
 * is visible. The looks are all made at construction and hidden; `SwitchWith` then shows the one
 * for the weapon's category. Width calls reach only the look that is showing, so `SetWidth` or
 * `Adjust` has to follow a switch.
 */
#include "display/weapon_aiming_visuals.h"

#include "framework/qor_log.h"
#include "framework/qor_movie_clip.h"

namespace Game {
namespace {

/// One look for each category, made from the name of its colour.
template <class MakeLook>
std::array<Ref<Node>, 3> InEachColor(MakeLook make) {
    // The order matters: `SwitchWith` uses the category's number as the index.
    return {make("orange"), make("blue"), make("green")};
}

Ref<Node> MakeLine(const std::string& color) {
    return Make<DraggableLine>("img_" + color + "GradientSquare", "img_" + color + "GradientCircle");
}

Ref<Node> MakeRing(const std::string& color) { return Make<QorMovieClip>("eff_rollingRing_" + color + "_L", true); }

Ref<Node> MakeCircle(const std::string& color) { return Make<QorSprite>("ui_targetCircle_" + color + "0000"); }

}  // namespace

DraggableLine::DraggableLine(const std::string& lineImageName, const std::string& circleImageName) {
    AddChild(Make<QorSprite>(circleImageName));
    _endDot = AddChild(Make<QorSprite>(circleImageName));
    _lineBody = AddChild(Make<QorSprite>(lineImageName));
    // Anchored at its left end, so that it grows away from the fixed dot at the origin.
    _lineBody->SetAnchor(0, 0.5f);
    _lineBody->SetWidth(0);
    SetAlpha(0.7f);
}

void DraggableLine::SetWidth(float width) {
    // With a dot 40 wide, 20 or less folds the line up and 21 is used as it is.
    const float length = width > _endDot->Width() / 2 ? width : 0;
    _lineBody->SetWidth(length);
    _endDot->SetX(length);
}

CategoryVisual::CategoryVisual(const Looks& looks) {
    for (const Ref<Node>& look : looks) AddChild(look)->SetVisible(false);
    _all = looks;
}

void CategoryVisual::SwitchWith(RamvelWeaponCategory category) {
    const auto index = static_cast<size_t>(category);
    // Tested before anything changes, so an error leaves the current look showing.
    if (index >= _all.size()) throw QorLog::Error("CategoryVisual", "SwitchWith: this weapon is never aimed");
    if (_current) _current->SetVisible(false);
    _current = _all[index];
    _current->SetVisible(true);
}

WeaponDraggableLine::WeaponDraggableLine() : CategoryVisual(InEachColor(MakeLine)) {}

float WeaponDraggableLine::Width() const { return Line() ? Line()->Width() : 0; }

void WeaponDraggableLine::SetWidth(float width) {
    if (Line()) Line()->SetWidth(width);
}

void WeaponDraggableLine::Adjust(Vector2 targetPos) {
    // Both points are in the parent's space; a reach of (30, 40) gives a width of 50.
    const Vector2 reach = targetPos - GetPosition();
    SetWidth(reach.Length());
    SetRotation(MathUtils::CalcDegree(reach));
}

WeaponRollingStar::WeaponRollingStar() : CategoryVisual(InEachColor(MakeRing)) {}

WeaponTargetCircle::WeaponTargetCircle() : WeaponRollingStar(InEachColor(MakeCircle)) {
    SetScale(1.5f);
    SetAlpha(0.5f);
}

}  // namespace Game
