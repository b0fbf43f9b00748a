#pragma once

#include "display/nine_grid_container.h"
#include "display/qor_font_label.h"

namespace Game {

/// The game's menu button: a frame around an icon and a text, with a shadow, which sinks when pressed and clicks.
class IconTextButton : public QorButton {
public:
    /// An empty name means no icon, or the usual click.
    static Ref<IconTextButton> Create(const std::string& text, const std::string& iconName,
                                      const std::string& frameName, Color fontColor, float paddingX = 24,
                                      float paddingY = 18, float preferredW = -1, float preferredH = -1,
                                      const std::string& pressSoundName = {});
    static Ref<IconTextButton> CreateText(const std::string& text,
                                          const std::string& frameName = NineGridContainer::GreenFrame,
                                          Color fontColor = GameColors::GreenText);
    static Ref<IconTextButton> CreateIcon(const std::string& iconName,
                                          const std::string& frameName = NineGridContainer::GreenFrame);

    IconTextButton(int fontSize, Color fontColor, Color glowColor, const std::string& frameName, Vector2 preferredWH,
                   Vector2 padding, const std::string& iconName = {}, const std::string& pressSoundName = {});

    const std::string& Text() const { return _glowLabel->Text(); }
    void SetText(const std::string& text);
    /// In place of the present one, which is only detached.
    void SetIcon(Ref<Sprite> icon);
    void SetAnchor(float x, float y) override;

    float Width() const { return _frame->Width(); }
    float Height() const { return _frame->Height(); }
    /// The least outer size; the content may need more.
    Vector2 PreferredWH() const { return _preferredWH; }
    void SetPreferredWH(Vector2 size);

protected:
    void ShowPressed(bool isPressed) override;

private:
    void LayOut();

    Ref<QorSprite> _shadow;
    Ref<NineGridContainer> _frame;
    Ref<GlowLabel> _glowLabel;
    Ref<Sprite> _icon;
    const Vector2 _padding;
    Vector2 _preferredWH;
    float _restingY = 0;
};

}  // namespace Game
