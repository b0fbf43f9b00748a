#pragma once

#include "shell/popups/abstract_popup.h"

namespace Game {

class IconTextButton;

/// Tells the player that the lessons are over.
class AllTutorialCompletePopup final : public BaseExtendPopup {
public:
    AllTutorialCompletePopup();

private:
    void AfterPopup() override;
    void BeforeClosing() override;

    Ref<IconTextButton> _okBtn;
};

}  // namespace Game
