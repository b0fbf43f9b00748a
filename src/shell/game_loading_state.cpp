/*
 * Requests a fixed list of images and then of atlases from the stage's shared store as soon as the
 * state is entered, and switches to the login state in the same call.
 */
#include "shell/game_loading_state.h"

#include "scene/atlas.h"
#include "scene/stage.h"
#include "shell/game_login_state.h"

namespace Game {
namespace {

constexpr const char* Images[] = {
    "img_blueGradientSquare",  "img_blueGradientCircle",  "img_orangeGradientSquare", "img_orangeGradientCircle",
    "img_greenGradientSquare", "img_greenGradientCircle", "img_loadingIcon",
};

constexpr const char* Atlases[] = {
    "effect01", "effect02", "effect03", "effect04",  "effect05", "effect06",    "effect07",  "effect08",  "effect09",
    "effect10", "ui",       "tank",     "launchers", "weapon",   "weaponIcons", "mapObject", "storeImgs",
};

}  // namespace

void GameLoadingState::OnEnter() {
    for (const char* image : Images) Stage::Atlases().LoadImage(image);
    for (const char* atlas : Atlases) Stage::Atlases().LoadAtlas(atlas);
    // Comes last, so that both loops have made their requests before the login state takes over.
    Goto(Make<GameLoginState>(_game));
}

}  // namespace Game
