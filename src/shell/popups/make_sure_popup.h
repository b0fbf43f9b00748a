#pragma once

#include "shell/popups/abstract_popup.h"

namespace Game {

/// A question with Yes and No. It is answered once; the answer's callback runs before the dialog closes.
class MakeSurePopup final : public BaseExtendPopup {
public:
    MakeSurePopup(const std::string& message, Callback onSure, Callback onCancel = {});

private:
    void Answer(const Callback& callback);
};

}  // namespace Game
