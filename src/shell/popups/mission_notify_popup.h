#pragma once

#include "shell/popups/abstract_popup.h"

namespace Game {

class GlowLabel;

/// The banner that announces a mission: the view dims, a strip opens, and the text crosses it from right to left.
class MissionNotifyPopup final : public AbstractNotify {
public:
    explicit MissionNotifyPopup(const std::string& missionNoStr);

private:
    void PlayContentPopup() override;
    void BeforeClosing() override { CancelRepeat(&MissionNotifyPopup::RepeatSmallMove); }
    void PlayContentClosing() override;

    void RepeatSmallMove();
    bool EaseBackdrop(float stripHeight, float dimAlpha);

    Ref<Sprite> _dim;
    Ref<Sprite> _strip;
    Ref<GlowLabel> _label;
    float _labelStartX = 0;
};

}  // namespace Game
