#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "shell/popups/abstract_popup.h"

namespace Game {

/// The layers that popups appear in, and the dim background under them.
class PopupManager final : public QorContainer, public Singleton<PopupManager> {
public:
    PopupManager();

    /// Popups call this themselves when they are shown. They leave like any node.
    void Add(AbstractPopup& popup, PopupLayer layer);

    /// True for as long as the screen is dimmed: from a modal popup's `Show` until it has gone.
    bool HasModalPopup() const { return Layer(PopupLayer::Modal).ChildCount() > 0; }
    /// All that are showing, from the bottom up.
    std::vector<Ref<AbstractPopup>> Popups() const;
    /// Removes them at once, without their close callbacks.
    void DisposePopups(PopupLayer layer) { Layer(layer).DisposeChildren(); }

private:
    void OnDispose() override;

    Node& Layer(PopupLayer layer) const { return *_layers[static_cast<size_t>(layer)]; }

    std::array<Ref<Node>, 4> _layers;
};

}  // namespace Game
