/*
 * Routes the screen's touches to the panels that command a pilot, and adds a button that leaves
 * the game. `MakeVirtualPlayController` puts the controller on the UI layer and returns it as an
 * `IPlayController`; the constructor builds the panels, and `Process` then offers them the current
 * touches.
 */
#include <array>

#include "battlefield/controls/play_controller.h"
#include "battlefield/controls/touch_panels.h"
#include "display/icon_text_button.h"
#include "framework/qor_touch_manager.h"
#include "scene/stage.h"
#include "shell/qor_game.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr float ExitButtonMargin = 16;

class VirtualPlayController final : public QorContainer, public IPlayController {
public:
    explicit VirtualPlayController(TankPilot& pilot) {
        const auto joystick = AddChild(Make<JoystickPanel>(pilot));
        const auto aiming = AddChild(Make<AimingAttackPanel>(pilot));
        const auto subWeapons = AddChild(Make<SubWeaponPanel>(pilot));
        _panels = {subWeapons, joystick, aiming};
        AddExitButton();
    }

    void Process(int64_t deltaTime) override {
        for (const Touch& touch : QorTouchManager::AllTouches()) {
            for (const Ref<AbstractTouchable>& panel : _panels) {
                // The first panel that takes the touch ends the inner loop, so one touch never
                // drives two panels in a call. Disposal is checked before each panel because a
                // touch handled earlier in the same call may have ended this controller.
                if (IsDisposed() || panel->Process(touch, deltaTime)) break;
            }
        }
    }

private:
    void AddExitButton() {
        IconTextButton& button = *AddChild(IconTextButton::CreateText("X"));
        button.SetPosition((Stage::Width - button.Width()) / 2 - ExitButtonMargin,
                           (Stage::Height - button.Height()) / 2 - ExitButtonMargin);
        Hold(button.SignalRelease.Connect([&button] {
            button.SetEnabled(false);
            Triggers::Instance().TriggerExitGame();
        }));
    }

    /// In the order in which a touch is offered: the sticks would take one that is meant for a button.
    std::array<Ref<AbstractTouchable>, 3> _panels;
};

}  // namespace

Ref<IPlayController> MakeVirtualPlayController(TankPilot& pilot) {
    return QorGame::Instance().UIControllerLayer().AddChild(Make<VirtualPlayController>(pilot));
}

}  // namespace Game
