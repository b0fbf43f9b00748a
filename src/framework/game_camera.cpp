/*
 * Fits a view of fixed proportion into the screen, covers the rest with bars, and moves the scene
 * root so that the followed point appears in the view. Each update first moves the centre towards
 * the focus, held within the scene's edges, and then derives the root's position from it.
 */
#include "framework/game_camera.h"

#include <algorithm>

#include "framework/random_utils.h"

namespace QorLib {
namespace {

constexpr float BarOverlap = 8;
constexpr int MaxJitter = 10;

/// In a scene that is smaller than the view the two limits cross, so this is not a clamp.
float KeepInScene(float focus, float halfView, float sceneLength) {
    // With a half view of 100 and a scene of 500, a focus of 30 becomes 100 and one of 450 becomes
    // 400.
    return focus < halfView ? halfView : std::min(focus, sceneLength - halfView);
}

float Jitter() { return static_cast<float>(RandomUtils::Next(-MaxJitter, MaxJitter + 1)); }

}  // namespace

GameCamera::GameCamera(float preferredProportion, Vector2 screen) : _sceneSize(screen) {
    // The largest view of this proportion that fits: a screen of 1000 by 500 with proportion 1.5
    // gives 750 by 500.
    const Vector2 view{std::min(screen.x, screen.y * preferredProportion),
                       std::min(screen.y, screen.x / preferredProportion)};
    _size = {std::ceil(view.x), std::ceil(view.y)};
    _margin.Leading = std::floor((screen.x - view.x) / 2);
    _margin.Bottom = std::floor((screen.y - view.y) / 2);
    // The far sides take what rounding left over, so margins and view add up to the screen
    // exactly: a width of 1001 with a view of 750 splits into 125 and 126.
    _margin.Trailing = screen.x - _margin.Leading - _size.x;
    _margin.Top = screen.y - _margin.Bottom - _size.y;
    AddBars(screen);
}

GameCamera::~GameCamera() { _maskLayer->Dispose(); }

void GameCamera::AddBars(Vector2 screen) {
    const auto addBar = [this](Vector2 strip, Vector2 anchor, Vector2 position) {
        const auto bar = _maskLayer->AddChild(Make<QorSprite>("img_blackSquare"));
        bar->SetSize(strip.x + BarOverlap, strip.y + BarOverlap);
        bar->SetAnchor(anchor.x, anchor.y);
        bar->SetPosition(position);
    };
    // Remainders of up to two points get no bars.
    if (screen.y - _size.y > 2) {
        // Positions count from the middle of the screen, and each bar is anchored at the view's
        // edge, so its overlap extends away from the view.
        addBar({screen.x, _margin.Bottom}, {0.5f, 1}, {0, _margin.Bottom - screen.y / 2});
        addBar({screen.x, _margin.Top}, {0.5f, 0}, {0, screen.y / 2 - _margin.Top});
    } else if (screen.x - _size.x > 2) {
        addBar({_margin.Leading, screen.y}, {1, 0.5f}, {_margin.Leading - screen.x / 2, 0});
        addBar({_margin.Trailing, screen.y}, {0, 0.5f}, {screen.x / 2 - _margin.Trailing, 0});
    }
}

void GameCamera::SetSceneEdgeLength(float sceneWidth, float sceneHeight, float followSpeed) {
    _sceneSize = {sceneWidth, sceneHeight};
    FollowSpeed = followSpeed;
}

bool GameCamera::IsInCamera(Vector2 scenePosition) const {
    // Tests the point alone; something large may still reach into view when this is false.
    return std::abs(scenePosition.x - _center.x) < HalfWidth() && std::abs(scenePosition.y - _center.y) < HalfHeight();
}

void GameCamera::Shake(int durationMs) { _shakeMs = std::max<int64_t>(_shakeMs, durationMs); }

void GameCamera::Follow(Vector2 focus) {
    const Vector2 goal{KeepInScene(focus.x, HalfWidth(), _sceneSize.x),
                       KeepInScene(focus.y, HalfHeight(), _sceneSize.y)};
    _center = MathUtils::SrcFollowTarget(_center, goal, _isFocusImmediately ? 1 : FollowSpeed, 1);
}

void GameCamera::Update(int64_t deltaTime) {
    if (FocusObject) Follow(FocusObject->GetPosition());
    // Cleared even when there is no focus, so a requested jump does not wait for one.
    _isFocusImmediately = false;
    if (!SceneRoot) return StopShake();

    // Whole points keep the tiles from shimmering.
    Vector2 position{-std::nearbyint(_center.x - _margin.Leading / 2 + _margin.Trailing / 2),
                     -std::nearbyint(_center.y - _margin.Bottom / 2 + _margin.Top / 2)};
    // The jitter is added to the position and not to the centre, so a shake leaves no drift
    // behind. With 30 ms left and steps of 16 ms, two more updates shake.
    if (_shakeMs > 0) {
        _shakeMs -= deltaTime;
        position += {Jitter(), Jitter()};
    }
    SceneRoot->SetPosition(position);
}

}  // namespace QorLib
