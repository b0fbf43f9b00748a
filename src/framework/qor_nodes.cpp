/*
 * The image is moved into the stage's atlases, and the new sprite is built on the element they
 * return.
 */
#include "framework/qor_nodes.h"

#include "scene/atlas.h"
#include "scene/stage.h"

namespace QorLib {

Ref<QorSprite> QorSprite::TextureCreate(Image image, const std::string& elementName) {
    return Make<QorSprite>(Stage::Atlases().AddImage(elementName, std::move(image)));
}

}  // namespace QorLib
