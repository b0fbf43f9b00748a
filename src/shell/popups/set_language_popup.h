#pragma once

#include <vector>

#include "shell/popups/abstract_popup.h"

namespace Game {

/// Lets the player pick one of the three languages. `onOk` runs only when the language has changed.
class SetLanguagePopup final : public BaseExtendPopup {
public:
    explicit SetLanguagePopup(Callback onOk = {});

private:
    void AfterPopup() override { SetButtonsEnabled(true); }
    void BeforeClosing() override { SetButtonsEnabled(false); }

    void AddRows(float top);
    void SetButtonsEnabled(bool isEnabled);
    void Select(size_t row);
    void Confirm();

    Callback _onOk;
    /// The rows, then OK and Cancel.
    std::vector<Ref<Button>> _buttons;
    Ref<Sprite> _selectionMark;
    size_t _selectedRow = 0;
};

}  // namespace Game
