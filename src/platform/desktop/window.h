#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/gl_renderer.h"

struct SDL_Window;

namespace QorLib {

/// A surface with a renderer on it: the game's window, or one that exists only in memory. One at a time.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Without a size it is as large as suits the display. Raises an error when there is no display or no OpenGL.
    Window(Kind kind, std::optional<Vector2Int> size);
    ~Window();

    Viewport GetViewport() const;
    /// In the unit of mouse events, which on a dense display is more than a pixel.
    Vector2Int Size() const;

    /// Draws nothing when the window already shows this very picture, or cannot be seen.
    void Show(const DrawList& list);
    /// Has the next `Show` draw in any case.
    void Invalidate() { _shown.reset(); }
    Image Capture(const DrawList& list);

    const GlRenderer& Renderer() const { return *_renderer; }

private:
    class VideoDriver;

    std::unique_ptr<VideoDriver> _driver;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<GlRenderer> _renderer;
    std::optional<DrawList> _shown;
};

}  // namespace QorLib
