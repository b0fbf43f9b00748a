/*
 * Makes sprites from images named after a colour, so that "red" stands for `img_redSquare`. `Init`
 * loads the images under the same names that the factory functions later ask for.
 */
#include "display/color_squares.h"

#include "scene/atlas.h"
#include "scene/stage.h"

namespace Game::ColorSquares {
namespace {

std::string ImageName(const char* color) { return std::string("img_") + color + "Square"; }

Ref<QorSprite> Square(const char* color) { return Make<QorSprite>(ImageName(color)); }

}  // namespace

void Init() {
    // Has to list every name passed to `Square` below. A new colour needs an entry here as well as
    // its own function.
    for (const char* color : {"transparent", "black", "blackGradient", "blue", "red", "orange", "yellow", "white",
                              "green", "dialogWhite"}) {
        Stage::Atlases().LoadImage(ImageName(color));
    }
}

Ref<QorSprite> White() { return Square("white"); }
Ref<QorSprite> Orange() { return Square("orange"); }
Ref<QorSprite> Black() { return Square("black"); }
Ref<QorSprite> Blue() { return Square("blue"); }
Ref<QorSprite> Green() { return Square("green"); }
Ref<QorSprite> Red() { return Square("red"); }
Ref<QorSprite> Yellow() { return Square("yellow"); }
Ref<QorSprite> Transparent() { return Square("transparent"); }
Ref<QorSprite> DialogWhite() { return Square("dialogWhite"); }
Ref<QorSprite> Shadow() { return Square("blackGradient"); }

}  // namespace Game::ColorSquares
