/*
 * Polls the keys and the pointer once a frame and turns them into orders to the pilot. Direction
 * and aim are sent only when they differ from the last ones kept; shots go out on presses.
 */
#include "battlefield/controls/play_controller.h"
#include "battlefield/map/tile_map_manager.h"
#include "battlefield/pilot/tank_pilot.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/triggers.h"

namespace Game {
namespace {

constexpr std::pair<Key, WeaponEquipIndex> SubWeaponKeys[] = {
    {Key{'Z'}, WeaponEquipIndex::Sub01}, {Key{'X'}, WeaponEquipIndex::Sub02}, {Key{'C'}, WeaponEquipIndex::Sub03}};

class KeyboardPlayController final : public IPlayController {
public:
    explicit KeyboardPlayController(TankPilot& pilot) : _pilot(pilot) {}

    void Process(int64_t) override {
        const Input& input = Platform::Instance().Controls();
        Drive(input);
        AimAndFire(input);
        LaunchSubWeapon(input);
        if (input.IsKeyHeld(Key::Space)) Triggers::Instance().TriggerExitGame();
    }

private:
    void Drive(const Input& input) {
        const auto held = [&input](Key arrow, Key letter) { return input.IsKeyHeld(arrow) || input.IsKeyHeld(letter); };
        // Opposite keys cancel out: D with A gives 0 across, while D with W gives (1, 1). An arrow
        // and its letter held together count once.
        const auto direction = EightWay::ValueOf(held(Key::Right, Key{'D'}) - held(Key::Left, Key{'A'}),
                                                 held(Key::Up, Key{'W'}) - held(Key::Down, Key{'S'}));
        if (std::exchange(_prevDirection, direction) != direction) _pilot.OperateMove(direction);
    }

    void AimAndFire(const Input& input) {
        // The head aims at whole map units, so small shifts that round to the same point send no
        // order; the shot keeps the exact point.
        const Vector2 pointer = TileMapManager::Current().ScreenToMap(input.PointerPosition());
        const Vector2 rounded{std::nearbyint(pointer.x), std::nearbyint(pointer.y)};
        if (std::exchange(_prevPointer, rounded) != rounded) _pilot.OperateHeadRotation(rounded);
        if (input.WasPointerPressed()) _pilot.OperateLaunchMainWeapon(pointer);
    }

    void LaunchSubWeapon(const Input& input) {
        for (const auto& [key, slot] : SubWeaponKeys) {
            // Returning here allows one launch a frame: with Z and X pressed together, Z wins.
            if (input.WasKeyPressed(key)) return _pilot.OperateLaunchSubWeapon(slot);
        }
    }

    TankPilot& _pilot;
    EightWay _prevDirection;
    Vector2 _prevPointer;
};

}  // namespace

Ref<IPlayController> MakeKeyboardPlayController(TankPilot& pilot) { return Make<KeyboardPlayController>(pilot); }

}  // namespace Game
