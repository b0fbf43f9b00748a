/*
 * Runs a weapon button through a battle: its slots gain energy on every update in which the button
 * is in view, and touches become launches. The base state owns the filling, the touch connections
 * and the freeze, while the derived states decide what a press shows and who fires. A press leads
 * to `OnPress`; a let-go leads to `EndPress` and then, if a launch can be paid for, to
 * `OnRelease`. Whether a command freezes the state or replaces it, `EndPress` runs, so nothing
 * that a press has shown stays behind. `CreateExecutingState` picks the derived state by the
 * weapon's category.
 */
#include "defence/weapon_button/executing_states.h"

#include <algorithm>

#include "battlefield/map/tile_map_manager.h"
#include "battlefield/tank/tank.h"
#include "defence/weapon_button/idle_state.h"
#include "defence/weapon_button/launcher_tank.h"
#include "defence/weapon_button/ramvel_weapon_button.h"
#include "display/qor_sound_effect_manager.h"
#include "display/weapon_aiming_visuals.h"
#include "framework/game_camera.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/triggers.h"

namespace Game {
namespace {

/// Fills the button's slots and listens to its touches, until the battle is decided.
class RamvelBaseWeaponBtnIncreaseEnState : public State {
protected:
    explicit RamvelBaseWeaponBtnIncreaseEnState(RamvelWeaponButton& button) : _button(button) {
        Bind(&RamvelBaseWeaponBtnIncreaseEnState::ProcessRamvelCommand);
    }

    /// Only when the button can launch.
    virtual void OnPress() = 0;
    /// Takes back what `OnPress` has shown, if anything.
    virtual void EndPress() = 0;
    /// Only when the button can launch, which it may have become while it was held.
    virtual void OnRelease(bool isOnButton) = 0;

    // Drops the touches and takes down a press that is still held when the state is replaced.
    // `EndPress` is virtual, so this must run while the derived object is whole; from this class's
    // destructor the call could not reach it.
    void OnExit() override { Freeze(); }

    RamvelWeaponButton& _button;

private:
    void OnEnter() override {
        _button.SetEnabled(true);
        _connections.push_back(_button.SignalPress.Connect([this] { Press(); }));
        _connections.push_back(_button.SignalRelease.Connect([this] { Release(true); }));
        _connections.push_back(_button.SignalReleaseOutside.Connect([this] { Release(false); }));
    }

    // Adds a fixed amount per call, whatever time has passed. Out of view the slots keep what they
    // have but gain nothing.
    Ref<IState> OnEnterTime() override {
        if (!_isFrozen && IsInView()) _button.IncreaseEn(Constants::EnRamvelIncreasePerFrame);
        return Retain;
    }

    // The end of the battle is tested first: a command that carries both orders replaces the
    // state, and its exit freezes it anyway.
    Ref<IState> ProcessRamvelCommand(const RamvelCommand& command) {
        if (command.ExecuteWeaponBtn == false) return Make<RamvelWepBtnIdleState>(_button);
        if (command.DisableRamvelWeaponBtns) Freeze();
        return Retain;
    }

    bool IsInView() const { return GameCamera::Default().IsInCamera(_button.GetPosition()); }
    bool CanLaunch() const { return _button.AbleToLaunchCount() > 0 && IsInView(); }

    // A press that cannot launch shows nothing, but its let-go is judged afresh. So `OnRelease`
    // may run with no `OnPress` before it, and must not rely on anything that `OnPress` sets up.
    void Press() {
        if (!CanLaunch()) return;
        _button.MoveToFront();
        OnPress();
    }

    void Release(bool isOnButton) {
        // Comes before the test, because the visuals must go even if the button has left the view
        // since the press.
        EndPress();
        if (CanLaunch()) OnRelease(isOnButton);
    }

    // Can run twice, once by command and again on exit, so `EndPress` must cope with having
    // nothing to take back.
    void Freeze() {
        _isFrozen = true;
        _connections.clear();
        EndPress();
    }

    std::vector<Handle> _connections;
    // Stays set once it is set. The next battle gets a new state object, which starts unfrozen.
    bool _isFrozen = false;
};

/// The player draws a line out of the button and lets go over a target.
class RamvelWepBtnTargetedExecutingState : public RamvelBaseWeaponBtnIncreaseEnState {
protected:
    using RamvelBaseWeaponBtnIncreaseEnState::RamvelBaseWeaponBtnIncreaseEnState;

    /// Where the aim locks on, if the tile holds a target.
    virtual std::optional<Vector2> TargetOn(Vector2Int tile) const = 0;
    /// Does nothing unless the tile holds a target.
    virtual void LaunchAt(Vector2Int tile) = 0;

    void OnPress() override {
        _button.SetAlpha(HeldAlpha);
        _rollingStar = ShowVisual<WeaponRollingStar>();
        _targetCircle = ShowVisual<WeaponTargetCircle>();
        _draggedLine = ShowVisual<WeaponDraggableLine>();
        _draggedLine->SetPosition(_button.GetPosition());
        // Needs all three visuals to exist. It also records the pointer, from which the repeated
        // update measures the next move.
        DrawAim();
        Repeat(&RamvelWepBtnTargetedExecutingState::UpdateDraggedLineAndRollingRing);
    }

    // Shared by both targeted states, so it also hides the highlighted areas that only the tile
    // state shows.
    void EndPress() override {
        Triggers::Instance().TriggerHideHighlightAreas();
        CancelRepeat(&RamvelWepBtnTargetedExecutingState::UpdateDraggedLineAndRollingRing);
        _button.SetAlpha(1);
        _rollingStar.DisposeAndReset();
        _targetCircle.DisposeAndReset();
        _draggedLine.DisposeAndReset();
    }

private:
    static constexpr float HeldAlpha = 0.7f;
    /// A trembling finger does not move the aim.
    static constexpr float MinPointerMove = 5;

    static Vector2 Pointer() { return Platform::Instance().Controls().PointerPosition(); }

    template <class Visual>
    Ref<Visual> ShowVisual() const {
        auto visual = Make<Visual>();
        visual->SwitchWith(_button.Category());
        TileMapManager::Current().AddObjectUI(visual);
        return visual;
    }

    // The distance is taken from the pointer last drawn, not from the last update, so slow moves
    // add up: with steps of 2 in one direction, the third makes 6 and redraws the aim.
    void UpdateDraggedLineAndRollingRing() {
        if (Distance(Pointer(), _drawnPointer) >= MinPointerMove) DrawAim();
    }

    // Over a target the aim snaps to the point that `TargetOn` gives and the star shows; elsewhere
    // it follows the finger and the circle shows. The pointer is kept in screen coordinates, and
    // only the converted copy is used on the map.
    void DrawAim() {
        _drawnPointer = Pointer();
        const TileMapManager& map = TileMapManager::Current();
        const Vector2 finger = map.ScreenToMap(_drawnPointer);
        const std::optional<Vector2> target = TargetOn(map.CalcTileLocOfPos(finger));
        const Vector2 aim = target.value_or(finger);
        _rollingStar->SetVisible(target.has_value());
        _rollingStar->SetPosition(aim);
        _targetCircle->SetVisible(!target);
        _targetCircle->SetPosition(aim);
        _draggedLine->Adjust(aim);
    }

    // Letting go on the button itself calls the launch off. The tile comes from the pointer as it
    // is now, not from the drawn aim, so a last move too small to redraw still counts.
    void OnRelease(bool isOnButton) final {
        const TileMapManager& map = TileMapManager::Current();
        if (!isOnButton) LaunchAt(map.CalcTileLocOfPos(map.ScreenToMap(Pointer())));
    }

    Vector2 _drawnPointer;
    Ref<WeaponRollingStar> _rollingStar;
    Ref<WeaponTargetCircle> _targetCircle;
    Ref<WeaponDraggableLine> _draggedLine;
};

/// The target is a partner whose turret is ready, and that tank fires the weapon.
class RamvelWepBtnTargetedTankExecutingState final : public RamvelWepBtnTargetedExecutingState {
public:
    RamvelWepBtnTargetedTankExecutingState(RamvelWeaponButton& button, std::vector<Ref<Tank>> partnerTanks)
        : RamvelWepBtnTargetedExecutingState(button), _partnerTanks(std::move(partnerTanks)) {}

private:
    // Null if no partner stands on the tile or its turret is not ready. Aiming and launching both
    // ask here, so a turret that was ready during the aim is checked again at the let-go.
    const Tank* ReadyTankOn(Vector2Int tile) const {
        const auto tank = std::ranges::find(_partnerTanks, tile, &Tank::CurrentLocation);
        return tank != _partnerTanks.end() && (*tank)->Head().IsReadyToFire() ? tank->Get() : nullptr;
    }

    std::optional<Vector2> TargetOn(Vector2Int tile) const override {
        const Tank* tank = ReadyTankOn(tile);
        return tank ? std::optional(tank->GetPosition()) : std::nullopt;
    }

    void LaunchAt(Vector2Int tile) override {
        if (const Tank* tank = ReadyTankOn(tile)) _button.TriggerLaunchSubWeapon(*tank);
    }

    // A copy of the list taken when the state is created, so later changes to the caller's list do
    // not show here.
    const std::vector<Ref<Tank>> _partnerTanks;
};

/// The target is a tile on the enemies' way, and the weapon is laid on its centre.
class RamvelWepBtnTargetedTileExecutingState final : public RamvelWepBtnTargetedExecutingState {
public:
    explicit RamvelWepBtnTargetedTileExecutingState(RamvelWeaponButton& button)
        : RamvelWepBtnTargetedExecutingState(button), _launcher(button) {}

private:
    // The launcher's tank is made in the constructor and has to go with the state. The base exit
    // must still run, to drop the touches and the aim.
    void OnExit() override {
        _launcher.Scrap();
        RamvelWepBtnTargetedExecutingState::OnExit();
    }

    void OnPress() override {
        RamvelWepBtnTargetedExecutingState::OnPress();
        Triggers::Instance().TriggerShowHighlightAreas({AreaType::EnemyMove});
    }

    std::optional<Vector2> TargetOn(Vector2Int tile) const override {
        const TileMapManager& map = TileMapManager::Current();
        if (!map.IsTileLocContainsProperty(tile, TileProperty::EnemyMoveLoc)) return std::nullopt;
        return map.CalcCenterPosOfTileLoc(tile);
    }

    void LaunchAt(Vector2Int tile) override {
        // Asks for the target again, so letting go off the enemies' way spends no slot.
        if (const auto target = TargetOn(tile)) _launcher.LaunchFrom(*target);
    }

    LauncherTank _launcher;
};

/// A tap launches.
class RamvelWepBtnDirectUseExecutingState final : public RamvelBaseWeaponBtnIncreaseEnState {
public:
    explicit RamvelWepBtnDirectUseExecutingState(RamvelWeaponButton& button)
        : RamvelBaseWeaponBtnIncreaseEnState(button), _launcher(button) {}

private:
    static constexpr float HeldScale = 0.8f;

    void OnExit() override {
        _launcher.Scrap();
        RamvelBaseWeaponBtnIncreaseEnState::OnExit();
    }

    void OnPress() override { _button.SetScale(HeldScale); }
    void EndPress() override { _button.SetScale(1); }

    void OnRelease(bool isOnButton) override {
        // Sliding off the button before letting go withdraws the tap, and no slot is spent.
        if (!isOnButton) return;
        _launcher.Launch();
        QorSoundEffectManager::Instance().PlaySound("snd_mouse_down");
    }

    LauncherTank _launcher;
};

}  // namespace

Ref<State> CreateExecutingState(RamvelWeaponButton& button, const std::vector<Ref<Tank>>& partnerTanks) {
    switch (button.Category()) {
        case RamvelWeaponCategory::DirectUse: return Make<RamvelWepBtnDirectUseExecutingState>(button);
        case RamvelWeaponCategory::TargetedTile: return Make<RamvelWepBtnTargetedTileExecutingState>(button);
        // Takes every category but the two above. Only this state needs the partners; the other
        // two bring a launcher tank of their own.
        default: return Make<RamvelWepBtnTargetedTankExecutingState>(button, partnerTanks);
    }
}

}  // namespace Game
