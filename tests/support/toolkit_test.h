#pragma once

#include <array>

#include "data/account_manager.h"
#include "display/color_squares.h"
#include "display/font_label_factory.h"
#include "display/nine_grid_container.h"
#include "display/qor_sound_effect_manager.h"
#include "platform/draw_list.h"
#include "support/engine_test.h"

namespace Game {

/// The engine with what the widgets need: squares, frames, fonts, the saved settings and sound.
class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() {
        ColorSquares::Init();
        NineGridContainer::Init();
    }

    /// The stage's quads for a surface of that density.
    static DrawList Rendered(float pixelsPerPoint = 1) {
        DrawList list{.PixelsPerPoint = pixelsPerPoint};
        Stage::Instance().Render(list);
        return list;
    }

private:
    AccountManager _accounts;
    FontLabelFactory _fonts;
    QorSoundEffectManager _sounds;
};

/// Red, green and blue of a pixel, counted from the picture's top-left corner.
inline std::array<int, 3> PixelAt(const Image& picture, int x, int y) {
    const uint8_t* pixel = &picture.Pixels.at(4 * (static_cast<size_t>(y) * picture.Width + x));
    return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace Game
