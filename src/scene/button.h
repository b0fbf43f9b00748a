#pragma once

#include <optional>
#include <string>

#include "core/signal.h"
#include "scene/sprite.h"

namespace QorLib {

/// A picture that can be pressed. While disabled it keeps its look and lets touches through to what lies below.
class Button : public Node {
public:
    /// A finger may slip this far off the button and still count as released on it.
    static constexpr float ReleaseMargin = 10;

    Button(const std::string& upElementName, const std::string& downElementName);

    Signal<> SignalPress;
    Signal<> SignalRelease;
    Signal<> SignalReleaseOutside;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// In the button's own coordinates. It is the picture's rectangle until another is set.
    Rect HitRect() const { return _hitRect.value_or(_sprite->TextureRect()); }
    void SetHitRect(Rect rect) { _hitRect = rect; }

    /// The picture, which is the first child.
    Sprite& GetSprite() const { return *_sprite; }
    Vector2 Anchor() const { return _sprite->Anchor(); }
    virtual void SetAnchor(float x, float y) { _sprite->SetAnchor(x, y); }

protected:
    bool AcceptTouch(const Touch& touch) override;
    void OnTouchOver(const Touch& touch) override;

    /// The button's look follows the finger here, even if the button is disabled before the finger lifts.
    virtual void ShowPressed(bool isPressed);

private:
    Ref<Sprite> _sprite;
    Element _upElement;
    Element _downElement;
    std::optional<Rect> _hitRect;
    bool _isEnabled = true;
};

}  // namespace QorLib
