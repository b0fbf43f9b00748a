#pragma once

#include "shell/popups/abstract_popup.h"

namespace Game {

class QorFontLabel;

/// An icon, a message and a row of running dots. It stays until its owner closes it.
class LoadingPopup final : public BaseExtendPopup {
public:
    /// An empty message is the translated "Loading". Without an account there is no saved language to pick a font by.
    explicit LoadingPopup(const std::string& msg = {}, bool accountIsReady = true);
    static Ref<LoadingPopup> CreateWithoutAccount(const std::string& msg) { return Make<LoadingPopup>(msg, false); }

private:
    void AfterPopup() override { Repeat(&LoadingPopup::RunDots); }
    void RunDots();

    Ref<QorFontLabel> _dotsLabel;
    size_t _frameCount = 0;
};

}  // namespace Game
