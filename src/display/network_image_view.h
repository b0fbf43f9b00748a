#pragma once

#include <string>

#include "data/game_namespace.h"
#include "framework/qor_nodes.h"

namespace Game {

/// A picture from the web, stretched to a given size. A placeholder stands in until it arrives, or for good if it
/// fails.
class NetWorkImageView final : public QorContainer {
public:
    /// To be loaded at start-up.
    static constexpr const char* PlaceholderImage = "img_networkImgLoadingBg";

    /// The picture is registered as `imageName` for as long as the view lives.
    NetWorkImageView(const std::string& imageUrl, std::string imageName, float width, float height);

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }

private:
    void Show(Ref<QorSprite> picture);
    void OnDispose() override;

    const std::string _imageName;
    const Vector2 _size;
    Ref<QorSprite> _picture;
    bool _hasImage = false;
};

}  // namespace Game
