#pragma once

#include "core/singleton.h"
#include "framework/qor_nodes.h"

namespace QorLib {

/// The camera can follow anything that has a place.
using ICameraObject = IPositioned;

/// A bare point for the camera to look at.
class FocusObject final : public ICameraObject {
public:
    explicit FocusObject(Vector2 position = {}) : Position(position) {}

    Vector2 GetPosition() const override { return Position; }

    Vector2 Position;
};

/// The strips of the screen beside the view.
struct CameraMargin {
    float Leading = 0;
    float Trailing = 0;
    float Top = 0;
    float Bottom = 0;
};

/// A view of fixed proportion that moves a scene under itself, without ever looking past the scene's edges.
class GameCamera final : public Singleton<GameCamera> {
public:
    static constexpr float DefaultCameraRate = 0.1f;

    /// `screen` is in points. Whatever of it the view leaves over is covered by black bars.
    GameCamera(float preferredProportion, Vector2 screen);
    ~GameCamera();

    /// The camera of the running play state.
    static GameCamera& Default() { return Instance(); }

    float FollowSpeed = 0;
    Weak<Node> SceneRoot;
    /// Only observed: whoever sets it keeps it alive.
    Weak<ICameraObject> FocusObject;

    /// The point of the scene in the middle of the view.
    Vector2 Center() const { return _center; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    float HalfWidth() const { return _size.x / 2; }
    float HalfHeight() const { return _size.y / 2; }
    /// The view in stage coordinates.
    Rect ViewRect() const { return Rect::Centered(_size.x, _size.y); }
    QorContainer& ResolutionMaskLayer() const { return *_maskLayer; }

    void SetSceneEdgeLength(float sceneWidth, float sceneHeight, float followSpeed);
    /// The next update jumps to the focus.
    void FocusImmediately() { _isFocusImmediately = true; }
    bool IsInCamera(Vector2 scenePosition) const;

    /// Never shortens a running shake.
    void Shake(int durationMs);
    void StopShake() { _shakeMs = 0; }

    void Update(int64_t deltaTime);

private:
    void AddBars(Vector2 screen);
    void Follow(Vector2 focus);

    Vector2 _size;
    CameraMargin _margin;
    Vector2 _sceneSize;
    Vector2 _center;
    bool _isFocusImmediately = false;
    int64_t _shakeMs = 0;
    Ref<QorContainer> _maskLayer = Make<QorContainer>();
};

}  // namespace QorLib
