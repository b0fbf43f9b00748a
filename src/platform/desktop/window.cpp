/*
 * Opens an SDL window with an OpenGL context and draws lists into it. The constructor needs its
 * order: the video driver, then the window, the context made for it, and last the renderer. Show
 * puts a list on the screen, while Capture draws one and reads the pixels back. An off-screen
 * window takes the same path with another driver.
 */
#include "platform/desktop/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals, which looks leaked once they are unloaded. So they stay loaded.
extern "C" int dlclose(void*) noexcept { return 0; }
// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace QorLib {
namespace {

constexpr Vector2Int FullSize{720, 1280};
constexpr Vector2Int MinimumSize{90, 160};
constexpr int PercentOfDisplayHeight = 90;

std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    // SDL tries the names from left to right, so X11 comes first even in a Wayland session.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// Exactly 9:16, so that there are no bars until the player resizes the window.
Vector2Int SizeForDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return FullSize;
    // With 1920 by 1080 usable, the width allows 213 units and 90 percent of the height, 972,
    // allows 60. The smaller gives 540 by 960.
    const int unit = std::min(display.w / 9, display.h * PercentOfDisplayHeight / 100 / 16);
    return {std::max(unit * 9, MinimumSize.x), std::max(unit * 16, MinimumSize.y)};
}

}  // namespace

class Window::VideoDriver {
public:
    explicit VideoDriver(Kind kind) {
        const bool isOffScreen = kind == Kind::OffScreen;
        // The override priority is needed because SDL_VIDEODRIVER in the environment would
        // otherwise beat the hint, even off screen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffScreen ? "offscreen" : DisplayDrivers().c_str(),
                                SDL_HINT_OVERRIDE);
        // In a window, SIGINT and SIGTERM become a request to quit. Off screen nobody would read that request.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffScreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("no display");
    }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
    ~VideoDriver() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Shuts SDL down as a whole only when no other subsystem, such as audio, is still in use.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

Window::Window(Kind kind, std::optional<Vector2Int> size)
    : _driver(std::make_unique<VideoDriver>(kind)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    // These attributes take effect only if they are set before the window is created.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const auto [width, height] = size ? *size : SizeForDisplay();
    _window.reset(SDL_CreateWindow("Ramvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throw SdlError("cannot open a window");
    // A window asked for at 50 by 50 gets that as its minimum, so the usual limit does not enlarge
    // it.
    SDL_SetWindowMinimumSize(_window.get(), std::min(width, MinimumSize.x), std::min(height, MinimumSize.y));

    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw SdlError("cannot start OpenGL");
    // Needs a current context, which creating one provides. Swaps then wait for the display's
    // refresh where the driver agrees.
    SDL_GL_SetSwapInterval(1);
    _renderer.emplace();
}

Window::~Window() = default;

Viewport Window::GetViewport() const {
    Vector2Int pixels;
    // These are pixels, whereas Size reports screen units; on a high-density display the two can
    // differ.
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return Viewport::Fit(pixels);
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Show(const DrawList& list) {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return;
    const Viewport viewport = GetViewport();
    // An unchanged list is neither drawn nor swapped, so this call then does not wait for the
    // refresh either.
    if (_shown != list) {
        _shown = list;
        _renderer->Draw(list, viewport);
        SDL_GL_SwapWindow(_window.get());
    }
    _renderer->UploadOneAhead(list, viewport);
}

Image Window::Capture(const DrawList& list) {
    const Viewport viewport = GetViewport();
    _renderer->Draw(list, viewport);
    // Read without a swap, after which the back buffer's contents would be undefined. The image
    // covers the whole surface, including any bars around the stage.
    return GlRenderer::ReadPixels(viewport.Surface);
}

}  // namespace QorLib
