#pragma once

#include "defence/column.h"
#include "shell/popups/base_video_rewards_popup.h"

namespace Game {

class IconTextButton;
class NineGridContainer;

/// A panel that rises from the bottom edge with an offer, and a red button that takes it at once. The button works
/// once, and only while the panel is at rest; it runs the `OnVideoFinished` callback.
///
/// A subclass appends its figures to `Content()` and then calls `FinishLayout`.
class OfferPanel : public BaseVideoRewardsPopup {
protected:
    /// The offer's text is wrapped to fit, and comes first.
    OfferPanel(const std::string& frameName, float width, const std::string& offerText, Color textColor);

    Column& Content() const { return *_content; }
    void FinishLayout(const std::string& buttonText, float gapAboveButton);

private:
    void AfterPopup() override;
    void BeforeClosing() override { _takeConnection.Cancel(); }

    Ref<NineGridContainer> _frame;
    Ref<Column> _content;
    Ref<IconTextButton> _takeBtn;
    Handle _takeConnection;
};

/// A dialog that may have an offer panel, which rises shortly after the dialog has opened and pushes it up.
class DialogWithOffer : public BaseExtendPopup {
protected:
    /// The dialog climbs by that share of the panel's rise.
    DialogWithOffer(ExtendType extendType, float followShare)
        : BaseExtendPopup(extendType), _followShare(followShare) {}

    /// Before the dialog is shown.
    void SetOffer(Ref<OfferPanel> panel) { _offer = std::move(panel); }
    /// Sends the panel away, or keeps it from coming, and glides back to the centre. The callback runs on arrival, and
    /// replaces that of an earlier call. It is fine without a panel.
    void WithdrawOffer(Callback afterwards);

    /// An override calls its base.
    void AfterPopup() override;
    void OnDispose() override;

private:
    void ShowOffer();
    void FollowOffer();
    void MoveToOriginalPos();

    const float _followShare;
    Ref<OfferPanel> _offer;
    std::optional<float> _lastOfferY;
    Callback _afterReturn;
};

}  // namespace Game
