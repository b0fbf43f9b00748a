/*
 * Shows a battlefield tank of a given look as a still exhibit, driven by a pilot made for the
 * store.
 */
#include "defence_screens/store/tank_preview.h"

#include "battlefield/pilot/ai_pilot.h"
#include "battlefield/tank/tank.h"

namespace Game {
namespace {

constexpr float Hp = 50;
constexpr float FullEn = 100;
constexpr float FacingDown = 90;

}  // namespace

TankPreview::TankPreview(const TankDecoModel& look)
    : _pilot(Make<AiStorePilot>()),
      _tank(AddChild(Make<Tank>(*_pilot, Vector2{}, WeaponSetModel::Dummy, look, Hp, FullEn))) {
    _tank->Face(FacingDown);
}

float TankPreview::Height() const { return _tank->ColliderSize().y; }

void TankPreview::OnDispose() {
    QorContainer::OnDispose();
    // The pilot is not a child of this container, so it is disposed by hand.
    _pilot->Dispose();
}

}  // namespace Game
