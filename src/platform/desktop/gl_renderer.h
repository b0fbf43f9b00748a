#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/viewport.h"
#include "platform/draw_list.h"

namespace QorLib {

/// Draws with OpenGL 2.1 into the context that is current. What it uploads is freed with that context.
class GlRenderer {
public:
    GlRenderer();

    /// Whatever the viewport leaves of the surface is black.
    void Draw(const DrawList& list, const Viewport& viewport);
    /// What was drawn last.
    static Image ReadPixels(Vector2Int surface);

    size_t UploadedTextureCount() const { return _uploads.size(); }

private:
    struct Upload {
        unsigned Name = 0;
        int Revision = 0;
    };

    void Bind(const std::shared_ptr<Texture>& texture);
    void ReleaseDeadTextures();
    void SendQuads(const std::vector<Quad>& quads);

    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _uploads;
    size_t _indexedQuads = 0;
};

}  // namespace QorLib
