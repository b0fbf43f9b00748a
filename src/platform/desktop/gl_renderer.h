#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/texture_upload.h"
#include "platform/desktop/viewport.h"
#include "platform/draw_list.h"

namespace QorLib {

/// Draws with OpenGL 2.1 into the context that is current. What it uploads is freed with that context.
class GlRenderer {
public:
    GlRenderer();

    /// Whatever the viewport leaves of the surface is black.
    void Draw(const DrawList& list, const Viewport& viewport);
    /// Gets the next texture of the list's reserve ready. One a frame keeps the screen moving meanwhile.
    void UploadOneAhead(const DrawList& list, const Viewport& viewport);
    /// What was drawn last.
    static Image ReadPixels(Vector2Int surface);

    size_t UploadedTextureCount() const { return _uploads.size(); }

private:
    struct Upload {
        unsigned Name = 0;
        int Revision = 0;
        TextureDetail Detail;
    };

    TextureDetail DetailOf(const Texture& texture, const Viewport& viewport) const;
    bool IsReady(const std::shared_ptr<Texture>& texture, const Viewport& viewport) const;
    void Bind(const std::shared_ptr<Texture>& texture, const Viewport& viewport);
    void ReleaseDeadTextures();
    void SendQuads(const std::vector<Quad>& quads);

    /// A software driver keeps the textures in this process, so it gets them no larger than the window needs.
    bool _savesMemory;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _uploads;
    size_t _indexedQuads = 0;
};

}  // namespace QorLib
