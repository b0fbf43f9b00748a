/*
 * Keeps the bars and markers of one tank in step with it on the map's interface layer. The
 * constructor makes the hit point bar for any tank and the other pieces only for the player's own,
 * leaving them null otherwise. Each update goes through Place(), which adds, moves or removes a
 * piece and tells whether it is shown, so that rotation is set only on visible pieces. The tank is
 * held by reference and must outlive its gauges.
 */
#include "battlefield/tank/tank_gauges.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"

namespace Game {
namespace {

constexpr float HpBarHeight = 59;
constexpr float EnBarHeight = 72;
constexpr int FramesShownAfterHit = 300;

}  // namespace

TankGauges::Bar::Bar(const std::string& fillName) {
    AddChild(Make<QorSprite>("ui_blackBar0000"));
    _fill = AddChild(Make<QorSprite>(fillName));
    _fill->SetAnchor(0, 0.5f);
    // With its anchor on the left edge, the fill shrinks toward the left when scaled. At a width
    // of 100 it starts at -50, and a share of 0.25 covers -50 to -25.
    _fill->SetX(-_fill->Width() / 2);
}

void TankGauges::Bar::SetShare(float share) { _fill->SetScaleX(std::clamp(share, 0.0f, 1.0f)); }

TankGauges::TankGauges(const Tank& tank)
    : _tank(tank), _hpBar(Make<Bar>(tank.IsOnMySide() ? "ui_greenBar0000" : "ui_yellowBar0000")) {
    if (!tank.IsMine()) return;
    _enBar = Make<Bar>("ui_blueBar0000");
    _dirCircle = Make<QorContainer>();
    _dirCircle->AddChild(Make<QorSprite>("ui_tankDirCircle0000"));
    _dirCirclePointer = _dirCircle->AddChild(Make<QorSprite>("ui_tankDirCirclePointer0000"));
    // The anchor lies outside the sprite, so that turning it swings the pointer around the tank.
    _dirCirclePointer->SetAnchor(-1.5f, 0.5f);
    _aimingGuideLine = Make<QorSprite>("ui_aimingGuideLine0000");
    _aimingGuideLine->SetAnchor(-0.4f, 0.5f);
}

void TankGauges::ShowHit(float hpShare) {
    // A further hit starts the count again at 300; it does not add to what is left.
    _frameCountOfDisplayingHpBar = FramesShownAfterHit;
    _hpBar->SetShare(hpShare);
}

void TankGauges::SetEnShare(float share) {
    if (_enBar) _enBar->SetShare(share);
}

void TankGauges::UpdateHpBarPos(bool isShow) {
    // Only frames in which the bar is really shown are counted down. Place() must come first, as
    // it also takes the bar off the map.
    if (Place(_hpBar, isShow, HpBarHeight) && WasHitLately()) --_frameCountOfDisplayingHpBar;
}

void TankGauges::UpdateEnBarPos(bool isShow) { Place(_enBar, isShow, EnBarHeight); }

void TankGauges::UpdateDirCirclePos(bool isShow, EightWay dir) {
    // Index 0 puts the circle at the start of the layer instead of on top.
    if (!Place(_dirCircle, isShow, 0, 0)) return;
    _dirCirclePointer->SetRotation(_tank.Body().Rotation());
    _dirCirclePointer->SetVisible(!dir.IsCenter());
}

void TankGauges::UpdateAimingGuideLineRotation(bool isShow) {
    if (Place(_aimingGuideLine, isShow)) _aimingGuideLine->SetRotation(_tank.Head().Rotation());
}

void TankGauges::HideAll() {
    UpdateHpBarPos(false);
    UpdateEnBarPos(false);
    UpdateDirCirclePos(false);
    UpdateAimingGuideLineRotation(false);
}

bool TankGauges::Place(Node* piece, bool isShow, float above, int index) const {
    if (!piece) return false;
    if (!isShow || _tank.IsDisposed() || !TileMapManager::Exists()) {
        // The piece is only detached. Its Ref keeps it, so a later call can add it again.
        piece->RemoveFromParent();
        return false;
    }
    if (!piece->Parent()) TileMapManager::Current().AddObjectUI(piece, index);
    piece->SetPosition(_tank.GetPosition() + Vector2{0, above});
    return true;
}

}  // namespace Game
