/*
 * Draws a list of textured quads with one shader program, one vertex buffer and one index buffer.
 * The constructor sets up state that stays bound, and later calls rely on it, so the context must
 * be current throughout and nobody else may change those bindings. A draw frees textures that have
 * died, uploads all quads at once, then walks the batches, binding each one's texture and drawing
 * its share of the indices. Textures are uploaded on first use and again when their revision or
 * wanted detail changes.
 */
#include "platform/desktop/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace QorLib {
namespace {

// These values are the attribute locations, bound by name in UseSpriteProgram() and used again in
// DescribeAttribute().
enum Attribute : GLuint { Position, Uv, Tint };

constexpr size_t IndicesPerQuad = 6;
/// A software driver keeps a large copy of its state for each batch until it has drawn them all.
constexpr int BatchesQueuedInSoftware = 64;

// The stage has its origin in the middle: a position equal to `halfStage` lands on the clip corner
// (1, 1). The tint is multiplied by its own alpha, so white at alpha 0.5 becomes 0.5 in all four
// channels, as the blend function expects.
constexpr const char* VertexShader = R"(#version 120
uniform vec2 halfStage;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
varying vec2 texel;
varying vec4 factor;
void main() {
    gl_Position = vec4(position / halfStage, 0.0, 1.0);
    texel = uv;
    factor = vec4(tint.rgb * tint.a, tint.a);
})";

constexpr const char* FragmentShader = R"(#version 120
uniform sampler2D picture;
varying vec2 texel;
varying vec4 factor;
void main() {
    gl_FragColor = texture2D(picture, texel) * factor;
})";

void UseSpriteProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Uv, "uv");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // Compile results are not read; a shader that failed to compile shows up here, as a failed
    // link.
    if (!isLinked) throw std::runtime_error("the graphics driver does not support OpenGL 2.1");
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "halfStage"), StageSize.x / 2, StageSize.y / 2);
}

// The buffer is left bound and its name is not kept, so the binding is the only way to reach it
// later.
void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

/// OpenGL takes an offset into a buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(Attribute attribute, GLint floats, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

GlRenderer::GlRenderer() : _savesMemory(IsSoftwareDriver()) {
    UseSpriteProgram();
    // The vertex buffer must be bound before the attributes are described, because each
    // description records the buffer bound at that moment.
    BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    DescribeAttribute(Position, 2, offsetof(Vertex, Position));
    DescribeAttribute(Uv, 2, offsetof(Vertex, Uv));
    DescribeAttribute(Tint, 4, offsetof(Vertex, Tint));
    glEnable(GL_BLEND);
    // Source colours are added as they are, which suits colours already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlRenderer::Draw(const DrawList& list, const Viewport& viewport) {
    ReleaseDeadTextures();
    glViewport(viewport.Corner.x, viewport.Corner.y, viewport.Size.x, viewport.Size.y);
    // The clear is not limited by the viewport, so it also blackens the borders around it.
    glClear(GL_COLOR_BUFFER_BIT);
    SendQuads(list.Quads);

    size_t firstIndex = 0;
    int queued = 0;
    for (const DrawList::Batch& batch : list.Batches) {
        // Waits on batches 64, 128 and so on, so that the driver can let go of the state it has
        // queued.
        if (_savesMemory && ++queued % BatchesQueuedInSoftware == 0) glFinish();
        const size_t count = batch.QuadCount * IndicesPerQuad;
        Bind(batch.Source, viewport);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(GLuint)));
        // Batches take their quads in sequence. After a first batch of 2 quads the next starts at
        // index 12, which is byte 48.
        firstIndex += count;
    }
}

void GlRenderer::UploadOneAhead(const DrawList& list, const Viewport& viewport) {
    const auto next = std::ranges::find_if(list.Reserve, [&](auto& texture) { return !IsReady(texture, viewport); });
    if (next != list.Reserve.end()) Bind(*next, viewport);
}

Image GlRenderer::ReadPixels(Vector2Int surface) {
    const auto rowBytes = std::ptrdiff_t{surface.x} * 4;
    std::vector<uint8_t> bottomUp(rowBytes * surface.y);
    glReadPixels(0, 0, surface.x, surface.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image{surface.x, surface.y, {}};
    // OpenGL delivers the bottom row first. Copying whole rows from the end backwards turns rows
    // 0, 1, 2 into 2, 1, 0.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
        image.Pixels.insert(image.Pixels.end(), rowEnd - rowBytes, rowEnd);
    }
    return image;
}

TextureDetail GlRenderer::DetailOf(const Texture& texture, const Viewport& viewport) const {
    return _savesMemory ? TextureDetail::Lean(texture, viewport.PixelsPerPoint()) : TextureDetail::Full(texture);
}

// With a software driver the detail depends on the viewport's scale, so resizing the window can
// make an uploaded texture unready.
bool GlRenderer::IsReady(const std::shared_ptr<Texture>& texture, const Viewport& viewport) const {
    const auto found = _uploads.find(texture);
    return found != _uploads.end() && found->second.Revision == texture->Revision &&
           found->second.Detail == DetailOf(*texture, viewport);
}

void GlRenderer::Bind(const std::shared_ptr<Texture>& texture, const Viewport& viewport) {
    Upload& upload = _uploads[texture];
    // A new map entry has name 0, which OpenGL never hands out for a texture, so 0 means not yet
    // created.
    if (upload.Name == 0) glGenTextures(1, &upload.Name);
    glBindTexture(GL_TEXTURE_2D, upload.Name);
    if (IsReady(texture, viewport)) return;
    upload.Revision = texture->Revision;
    upload.Detail = DetailOf(*texture, viewport);
    FillBoundTexture(*texture, upload.Detail);
}

void GlRenderer::ReleaseDeadTextures() {
    // Keys are weak and ordered by owner, so they keep their place after the texture has died. The
    // OpenGL name goes first, as erasing the entry loses it.
    std::erase_if(_uploads, [](const auto& entry) {
        const bool isDead = entry.first.expired();
        if (isDead) glDeleteTextures(1, &entry.second.Name);
        return isDead;
    });
}

void GlRenderer::SendQuads(const std::vector<Quad>& quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    // The index pattern depends only on the number of quads, so it is rebuilt only on growth.
    // Doubling makes that rare: 10 quads fill indices for 20, and nothing is sent again until a
    // 21st appears.
    if (quads.size() <= _indexedQuads) return;

    _indexedQuads = quads.size() * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedQuads * 4; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad, with
        // `first` at 4, gets 4, 5, 6, 4, 6, 7.
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace QorLib
