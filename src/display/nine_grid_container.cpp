/*
 * Draws a frame from nine atlas elements without making a child node for each. The constructor
 * fetches the slices, and the setters turn a wanted outer size into the size of the stretching
 * centre, the only size that is stored. Draw derives the edges of all nine cells from that centre
 * and the border slices, so a new size shows at the next drawing.
 */
#include "display/nine_grid_container.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/constants.h"
#include "framework/qor_log.h"
#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game {
namespace {

// Indices into the slices, counted row by row: the middles of the four sides, whose sizes set the
// thickness of the borders.
enum Slice { Top = 1, Left = 3, Right = 5, Bottom = 7 };

const char* FrameOf(RamvelWeaponCategory category) {
    switch (category) {
        case RamvelWeaponCategory::TargetedTank: return NineGridContainer::RedFrame;
        case RamvelWeaponCategory::TargetedTile: return NineGridContainer::BlueFrame;
        case RamvelWeaponCategory::DirectUse: return NineGridContainer::GreenFrame;
        case RamvelWeaponCategory::Auto: return NineGridContainer::BrownFrame;
    }
    // Reached only by a value outside the four cases, such as a number cast to the enum.
    throw QorLog::Error("NineGridContainer",
                        fmt::format("FrameBy: category error, ramvelWeaponCategory = {}", static_cast<int>(category)));
}

}  // namespace

void NineGridContainer::Init() {
    for (const char* frame : {BlueFrame, GrayFrame, BrownFrame, GreenFrame, RedFrame, PureBlackFrame}) {
        Stage::Atlases().LoadAtlas(frame);
    }
}

Ref<NineGridContainer> NineGridContainer::CreateDefault(float width, float height) {
    return Make<NineGridContainer>(BrownFrame, width, height);
}

Ref<NineGridContainer> NineGridContainer::CreateByWepCategory(RamvelWeaponCategory category) {
    return Make<NineGridContainer>(FrameOf(category));
}

NineGridContainer::NineGridContainer(const std::string& imageName, float preferredWidth, float preferredHeight) {
    for (size_t i = 0; i < _slices.size(); ++i) {
        // The index is padded to four digits, so the blue frame's slices run from
        // ngd_frameBlue0000 to ngd_frameBlue0008.
        _slices[i] = Stage::Atlases().GetElement(fmt::format("{}{:04}", imageName, i));
    }
    // Must follow the loop, because the setters read the sizes of the slices.
    SetWidthHeight(preferredWidth, preferredHeight);
}

float NineGridContainer::Width() const { return _slices[Left]->Size.x + _centerSize.x + _slices[Right]->Size.x; }

float NineGridContainer::Height() const { return _slices[Bottom]->Size.y + _centerSize.y + _slices[Top]->Size.y; }

void NineGridContainer::SetWidth(float width) {
    // With borders of 10 on both sides, a width of 100 leaves 80 for the centre; a width of 15
    // leaves 0, and Width then answers 20.
    _centerSize.x = std::max(width - _slices[Left]->Size.x - _slices[Right]->Size.x, 0.0f);
}

void NineGridContainer::SetHeight(float height) {
    _centerSize.y = std::max(height - _slices[Bottom]->Size.y - _slices[Top]->Size.y, 0.0f);
}

void NineGridContainer::SetWidthHeight(float width, float height) {
    SetWidth(width);
    SetHeight(height);
}

void NineGridContainer::Draw(DrawList& list, const Transform& toStage, float alpha) {
    const Vector2 half = _centerSize / 2;
    // The origin lies in the middle of the centre cell. Borders of 10 around a centre of 80 give
    // the edges -50, -40, 40 and 50.
    const float xs[] = {-half.x - _slices[Left]->Size.x, -half.x, half.x, half.x + _slices[Right]->Size.x};
    const float ys[] = {half.y + _slices[Top]->Size.y, half.y, -half.y, -half.y - _slices[Bottom]->Size.y};
    for (size_t i = 0; i < _slices.size(); ++i) {
        const AtlasElement& slice = *_slices[i];
        const size_t column = i % 3;
        const size_t row = i / 3;
        // Neighbours get their shared corners from the very same numbers, so no rounding can open a seam.
        Quad quad = slice.ToQuad({}, {}, GameColors::White.Faded(alpha));
        for (Vertex& corner : quad) {
            // A corner divided by the slice's size becomes a share of its cell. The y edges run
            // downwards from the top, so row + 1 is the lower one.
            corner.Position = toStage.Apply({std::lerp(xs[column], xs[column + 1], corner.Position.x / slice.Size.x),
                                             std::lerp(ys[row + 1], ys[row], corner.Position.y / slice.Size.y)});
        }
        list.Add(slice.Source, quad);
    }
}

}  // namespace Game
