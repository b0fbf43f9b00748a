#include "shell/popups/popup_manager.h"

#include "scene/stage.h"

namespace Game {
namespace {

/// Darkens the screen and swallows its touches. It asks the layer each time, so however the last modal popup leaves,
/// the background cannot stay behind.
class DimBackground final : public Sprite {
public:
    explicit DimBackground(const PopupManager& manager) : Sprite("img_blackSquare"), _manager(manager) {
        SetAlpha(0.7f);
        SetSize(Stage::Width + 4 * Width(), Stage::Height + 4 * Height());
    }

private:
    void Draw(DrawList& list, const Transform& toStage, float alpha) override {
        if (_manager.HasModalPopup()) Sprite::Draw(list, toStage, alpha);
    }

    bool AcceptTouch(const Touch&) override { return _manager.HasModalPopup(); }

    const PopupManager& _manager;
};

}  // namespace

PopupManager::PopupManager() {
    AddChild(Make<DimBackground>(*this));
    for (Ref<Node>& layer : _layers) layer = AddChild(Make<QorContainer>());
}

void PopupManager::Add(AbstractPopup& popup, PopupLayer layer) { Layer(layer).AddChild(&popup); }

std::vector<Ref<AbstractPopup>> PopupManager::Popups() const {
    std::vector<Ref<AbstractPopup>> popups;
    for (const Ref<Node>& layer : _layers) {
        for (const Ref<Node>& popup : layer->Children()) popups.emplace_back(static_cast<AbstractPopup*>(popup.Get()));
    }
    return popups;
}

void PopupManager::OnDispose() {
    QorContainer::OnDispose();
    ClearInstance();
}

}  // namespace Game
