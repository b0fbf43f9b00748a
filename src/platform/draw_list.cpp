/*
 * Collects quads in drawing order, dropping those off the stage and joining neighbours with the
 * same texture into one batch.
 */
#include "platform/draw_list.h"

#include <algorithm>

namespace QorLib {
namespace {

bool IsOffStage(const Quad& quad) {
    const auto beyond = [&](float Vector2::*axis) {
        const auto [low, high] = std::minmax(
            {quad[0].Position.*axis, quad[1].Position.*axis, quad[2].Position.*axis, quad[3].Position.*axis});
        // The origin is the centre, so x ends at 360 and a quad from 360 to 400 is out.
        return high <= -(StageSize.*axis) / 2 || low >= StageSize.*axis / 2;
    };
    return beyond(&Vector2::x) || beyond(&Vector2::y);
}

}  // namespace

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    if (IsOffStage(quad)) return;
    if (Batches.empty() || Batches.back().Source != texture) Batches.push_back({texture});
    // Lets a comparison of two lists notice that a texture's pixels have changed.
    Batches.back().Revision = texture->Revision;
    ++Batches.back().QuadCount;
    Quads.push_back(quad);
}

void DrawList::Clear() {
    Quads.clear();
    Batches.clear();
    Reserve.clear();
}

}  // namespace QorLib
