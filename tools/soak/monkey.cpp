/*
 * Plays at random with several fingers, and then finds the way out of wherever that has led. Act
 * looks once, chooses a finger and a target, and rolls for one gesture; HeadHome makes one attempt
 * per call and is meant to be repeated until it returns false. Which fingers are down is asked of
 * the game and not recorded here. All choices draw on one generator, so an added or moved roll
 * changes everything that follows for a given seed.
 */
#include "soak/monkey.h"

#include <map>

#include "battlefield/map/tile_map_manager.h"
#include "framework/i18n.h"
#include "playtest/castle_robot.h"
#include "playtest/castle_steps.h"
#include "scene/stage.h"

namespace Game::Soak {
namespace {

constexpr int Fingers = 3;
constexpr int ReactionMs = 500;

// Leaves out pieces beyond the stage's edge. The result may be empty, and callers must check that
// before Pick, which would otherwise roll between 0 and -1.
std::vector<Vector2> PiecesOf(const GameView& view) {
    std::vector<Vector2> pieces;
    pieces.reserve(view.Tanks.size() + view.Weapons.size());
    for (const TankView& tank : view.Tanks) pieces.push_back(tank.Position);
    for (const WeaponView& weapon : view.Weapons) pieces.push_back(weapon.Position);
    std::erase_if(pieces,
                  [](Vector2 at) { return std::abs(at.x) > Stage::HalfWidth || std::abs(at.y) > Stage::HalfHeight; });
    return pieces;
}

}  // namespace

Vector2 Monkey::Anywhere() {
    // A mouse can be dragged out of the window.
    const auto within = [this](float half) { return std::uniform_real_distribution(-half, half)(_dice) * 1.05f; };
    // With a half width of 100 this gives -105 to 105, so a few points lie just outside.
    return {within(Stage::HalfWidth), within(Stage::HalfHeight)};
}

Vector2 Monkey::Somewhere(const GameView& view) {
    // 0 to 4 go for a label, 5 and 6 for a piece, the rest anywhere. A label roll that finds none,
    // or turns down the cross, falls through to the pieces.
    const int lure = Roll(0, 9);
    if (lure < 5 && !view.Labels.empty()) {
        // The last ones are on top, where a dialog's buttons are.
        const int last = static_cast<int>(view.Labels.size()) - 1;
        // 0 and 1 take any label, 2 to 4 one of the last four: with ten labels, numbers 6 to 9.
        const LabelView& label = view.Labels[Roll(lure < 2 ? 0 : std::max(last - 3, 0), last)];
        // Outside the castle the cross ends the mode, which should not happen every few seconds.
        if (label.Text != "X" || !view.Screen.empty() || Roll(0, 30) == 0) return label.Center;
    }
    if (const auto pieces = PiecesOf(view); lure < 7 && !pieces.empty()) return Pick(pieces);
    return Anywhere();
}

// A finger that is still down from an earlier gesture is not pressed again; its first move takes
// it onto the new path.
void Monkey::Stroke(Vector2 from, Vector2 to, int finger) {
    if (!_game.IsPressing(finger)) _game.Press(from, finger);
    if (Roll(0, 1) == 0) _game.Wait(Roll(150, 400));
    const int frames = Roll(1, 12);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last step land exactly on the target: four frames give 1/4,
        // 2/4, 3/4 and 1.
        _game.Move(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames), finger);
    }
    // One stroke in six leaves the finger down for the next gesture.
    if (Roll(0, 5) > 0) _game.Release(finger);
}

void Monkey::DragPiece(const GameView& view) {
    const auto pieces = PiecesOf(view);
    if (pieces.empty()) return Stroke(Anywhere(), Anywhere(), 0);
    const Vector2 from = Pick(pieces);
    // Onto a piece or beside it; in the garage what is carried hovers a tile above the finger.
    const Vector2 tiles{static_cast<float>(Roll(-1, 1) * Roll(0, 1)), static_cast<float>(Roll(-1, 0))};
    // 84 turns tiles into stage units, so an offset of -1, -1 shifts the target by 84 both ways.
    Stroke(from, Pick(pieces) + tiles * 84, 0);
}

void Monkey::Act() {
    const GameView view = _game.Look();
    const int finger = Roll(0, 2) == 0 ? Roll(1, Fingers - 1) : 0;
    const Vector2 target = Somewhere(view);
    const int whim = Roll(0, 99);
    if (whim < 45) {
        // The finger may be down from an earlier gesture, and has to come up before it can press
        // anew.
        if (_game.IsPressing(finger)) _game.Release(finger);
        _game.Press(target, finger);
        if (whim < 5) return;
        if (whim < 10) _game.Wait(Roll(200, 1000));
        _game.Release(finger);
    } else if (whim < 55) {
        if (_game.IsPressing(0)) _game.Release();
        // At the hub a swipe down starts a battle, which outlasts a great many visits to the other screens.
        const bool leadsToBattle = view.Screen == "GameRamvelMainState" || view.Screen == "GameRamvelSettingsState";
        const auto direction = static_cast<SwipeDirection>(Roll(0, 3));
        // Where it would start a battle, only one downward swipe in three is carried out.
        if (direction != SwipeDirection::Down || !leadsToBattle || Roll(0, 2) == 0) _game.Swipe(direction);
    } else if (whim < 65) {
        Stroke(target, Somewhere(view), finger);
    } else if (whim < 80) {
        DragPiece(view);
    } else if (whim < 88) {
        LiftFingers();
    } else {
        _game.Wait(Roll(0, 1200));
    }
}

void Monkey::LiftFingers() {
    for (int finger = 0; finger < Fingers; ++finger) {
        if (_game.IsPressing(finger)) _game.Release(finger);
    }
}

// Needs an open popup, since it goes by the last one. If nothing here fits, it does nothing and
// leaves the next try to HeadHome.
void Monkey::Dismiss(const GameView& view) {
    const std::map<std::string, SwipeDirection> gestureLessons = {
        {"DragToPlayTutorialPopup", SwipeDirection::Down},
        {"DragToGarageTutorialPopup", SwipeDirection::Up},
        {"DragToStoreTutorialPopup", SwipeDirection::Left},
        {"DragToFrontLineOfCastleTutorialPopup", SwipeDirection::Down},
    };
    if (const auto lesson = gestureLessons.find(view.Popups.back()); lesson != gestureLessons.end()) {
        return _game.Swipe(lesson->second);
    }
    // Refusals come first, so a question that offers both No and OK is declined.
    for (const char* answer : {"Cancel", "No", "Leave", "OK"}) {
        if (const LabelView* label = view.FindLabel(I18N::Translate(answer))) return _game.Tap(label->Center);
    }
    if (view.Popups.back().starts_with("TutorialDesc")) _game.Tap({0, 0});
}

// Needs at least one tank and one weapon in the view, because Pick cannot choose from an empty
// list.
void Monkey::ManTheWall(const GameView& view) {
    const TileMapManager& map = TileMapManager::Current();
    const Vector2Int tank = Pick(view.Tanks).Tile;
    CastleSteps::MovePiece(_game, tank, Pick(map.DefenseLocations()));
    const Vector2Int weapon = Pick(view.Weapons).Tile;
    CastleSteps::MovePiece(_game, weapon, Pick(map.WeaponLocations()));
}

// Popups go first, as they lie over everything else; an ActorDialog is left to the checks below.
// True means only that home was not reached yet, even if no branch found anything to do.
bool Monkey::HeadHome() {
    _game.Wait(ReactionMs);
    const GameView view = _game.Look();
    if (!view.Popups.empty() && view.Popups.back() != "ActorDialog") {
        Dismiss(view);
    } else if (view.State == "GameCoverState" || view.Screen == "GameRamvelMainState") {
        return false;
    } else if (const LabelView* cross = view.FindLabel("X")) {
        _game.Tap(cross->Center);
    } else if (const LabelView* back = view.FindLabel("返回首頁")) {
        _game.Tap(back->Center);
    } else if (view.Screen.starts_with("GameRamvelGarage")) {
        ManTheWall(view);
        _game.Swipe(SwipeDirection::Down);
    } else if (view.Screen.starts_with("GameRamvelPlay")) {
        CastleRobot::TakeTurn(_game);
    }
    return true;
}

}  // namespace Game::Soak
