/*
 * Shows a placeholder at once and swaps it for the loaded picture through the same Show, which
 * gives both the fixed size.
 */
#include "display/network_image_view.h"

#include "framework/network.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {

NetWorkImageView::NetWorkImageView(const std::string& imageUrl, std::string imageName, float width, float height)
    : _imageName(std::move(imageName)), _size{width, height} {
    Show(Make<QorSprite>(PlaceholderImage));
    Hold(NetworkLoaderService::LoadTexture(imageUrl, [this](std::optional<Image> image) {
        if (!image) return;
        _hasImage = true;
        Show(QorSprite::TextureCreate(std::move(*image), _imageName));
    }));
}

void NetWorkImageView::Show(Ref<QorSprite> picture) {
    _picture.DisposeAndReset();
    _picture = std::move(picture);
    _picture->SetSize(_size.x, _size.y);
    // Index 0 keeps the picture before children that were added to the view while it was loading.
    AddChildAtIndex(_picture, 0);
}

void NetWorkImageView::OnDispose() {
    // Only a picture that arrived has a name to unload, and at shutdown the stage may be gone
    // first.
    if (_hasImage && Stage::Exists()) Stage::Atlases().UnloadImage(_imageName);
    QorContainer::OnDispose();
}

}  // namespace Game
