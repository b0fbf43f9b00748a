#pragma once

#include "platform/font_rasteriser.h"

namespace QorLib {

class IResourceStore;

/// Outline fonts from "Fonts/<name>.otf". Bold and italic are made from the one outline. A face may outlive this.
class FreeTypeFonts final : public IFontRasteriser {
public:
    explicit FreeTypeFonts(IResourceStore& resources) : _resources(resources) {}

    std::unique_ptr<IFontFace> Load(const std::string& fontName) override;

private:
    IResourceStore& _resources;
};

}  // namespace QorLib
