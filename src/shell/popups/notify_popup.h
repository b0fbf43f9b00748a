#pragma once

#include "shell/popups/abstract_popup.h"

namespace Game {

/// A line or two of text on a dark band across the screen.
class NotifyPopup final : public AbstractNotify {
public:
    static constexpr int DefaultDurationMs = 1680;

    explicit NotifyPopup(const std::string& msg, int durationMs = DefaultDurationMs);

    /// Tells the player that there is no connection.
    static void ShowNotConnected(Callback closeCallback = {});

private:
    void BeforePopup() override;
    void PlayContentPopup() override;
    void PlayContentClosing() override;

    bool GrowToward(float target);
};

}  // namespace Game
