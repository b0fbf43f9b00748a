/*
 * Drives a draggable piece with a simulated finger and follows it through its life: rest, lift,
 * carry, drop and return. The piece's state writes each step into the piece's Log, which the tests
 * compare as a whole, so a missing or doubled step shows. The map matches the stage point for
 * point, so finger and piece positions can be compared directly.
 */
#include "data/commands.h"
#include "display/qor_dragging_state.h"
#include "display/tile_space.h"
#include "framework/game_camera.h"
#include "support/toolkit_test.h"

namespace Game {
namespace {

using Events = std::vector<std::string>;

/// Tiles of 80 points, on a map that lies exactly under the stage.
class PlainMap final : public TileSpace {
    Vector2Int CalcTileLocOfPos(Vector2) const override { return {}; }
    Vector2 TileSize() const override { return {80, 80}; }
    Vector2 ScreenToMap(Vector2 stagePosition) const override { return stagePosition; }
};

/// Is carried above the finger, and sent home wherever it is dropped.
class HomingState final : public QorDraggingState {
public:
    HomingState(IDraggable& piece, Events& events) : QorDraggingState(piece, Rect::Centered(80, 80)), _events(events) {}

private:
    // The finger at {200, 0} carries the piece at {200, 88}.
    Vector2 DraggedOffset() const override { return {0, 88}; }
    void OnDragBegin() override { _events.emplace_back("begin"); }
    bool OnDragEnd() override {
        _events.emplace_back("end");
        Pullback({});
        return false;
    }
    void OnPullbackEnd() override { _events.emplace_back("home"); }
    void OnLeaveDraggingState() override { Goto(Make<Resting>()); }

    struct Resting final : State {};

    Events& _events;
};

class Piece final : public StatefulContainer, public IDraggable {
public:
    // The state keeps a reference to Log. That works because members are built before this body
    // runs, and the piece owns both.
    Piece() : StatefulContainer("piece") {
        Activate(Make<HomingState>(*this, Log));
        StatefulObj().Subscribe(EventMaskerTopicId);
    }

    Events Log;
};

class Dragging : public ToolkitTest {
protected:
    void Mask(const DragCommand& command) { _piece->StatefulObj().Send(EventMaskerTopicId, command); }

    PlainMap _map;
    GameCamera _camera{Constants::Proportion, StageSize};
    Ref<Piece> _piece = Show<Piece>();
};

TEST_F(Dragging, NeedsTheFingerToRestOnThePiece) {
    Press({});
    Wait(150);
    Release();
    Wait(300);
    Press({});
    // The piece's area is 80 points wide around its centre, so 41 is just outside. The finger has
    // left before the wait is over, and nothing may be lifted.
    Move({41, 0});
    Wait(300);
    Release();
    EXPECT_EQ(_piece->Log, Events{});
}

TEST_F(Dragging, CarriesThePieceAndEndsWhenTheFingerLifts) {
    // Listens on the game's topic and remembers which piece the drag command names.
    struct Root final : StatefulObject {
        Root() : StatefulObject(std::string(Constants::QorGameTopicId)) {
            ActivateWithoutStateMachine(this, &Root::ProcessDragCommand);
        }
        void ProcessDragCommand(const DragCommand& command) { PickedUp = command.DraggableObj; }
        IDraggable* PickedUp = nullptr;
    };
    const auto root = Make<Root>();

    Press({});
    Wait(220);
    EXPECT_EQ(root->PickedUp, _piece.Get());
    // A tremble, and a finger outside the view, leave the piece where it is.
    const std::pair<Vector2, Vector2> moves[] = {
        {{200, 0}, {200, 88}}, {{204, 0}, {200, 88}}, {{205, 0}, {205, 88}}, {{400, 0}, {205, 88}}};
    // Movement is measured from the last position that was followed: 204 is 4 points from 200 and
    // is ignored, while 205 is followed.
    for (auto [finger, piece] : moves) {
        Move(finger);
        EXPECT_EQ(_piece->GetPosition(), piece) << finger.x;
    }
    Release();
    Wait(200);
    EXPECT_EQ(_piece->GetPosition(), Vector2{});
    Drag({}, {100, 100});
    // The second "home" is missing because nothing waits for the piece to return after the last
    // drag.
    EXPECT_EQ(_piece->Log, (Events{"begin", "end", "home", "begin", "end"}));
}

TEST_F(Dragging, EndsOnlyOnceUnderASwipeArea) {
    const auto area = Show<QorButton>();
    area->SetHitRect(Rect::Centered(720, 1280));
    // The area passes its own press and release on to the piece, so one lift of the finger can
    // reach the piece twice, and the tap afterwards adds another pair. The log must still hold a
    // single "end".
    area->Hold(area->SignalPress.Connect([&] { Mask({.SignalPress = true}); }));
    area->Hold(area->SignalRelease.Connect([&] { Mask({.SignalRelease = true}); }));

    Drag({}, {300, 400});
    Tap({300, 400});
    Wait(500);
    EXPECT_EQ(_piece->Log, (Events{"begin", "end", "home"}));
}

TEST_F(Dragging, StopsWithoutADropWhenSwitchedOff) {
    Press({});
    Wait(300);
    // Sent on "piece", the topic that the piece was given as its name. It arrives in the middle of
    // a drag, so the piece stays lifted at {0, 88} and logs no "end".
    _piece->StatefulObj().Send("piece", TankCommand{.EnableDragging = false});
    Move({200, 200});
    Release();
    EXPECT_EQ(_piece->Log, Events{"begin"});
    EXPECT_EQ(_piece->GetPosition(), (Vector2{0, 88}));
    EXPECT_EQ(_piece->ChildCount(), 0);
}

}  // namespace
}  // namespace Game
