/*
 * Draws flat triangles with three shader programs that share one vertex shader and one vertex
 * layout. `Prepare` uploads a draw list's vertices and indices and has to come before its draws;
 * `SetProjection` gives the same matrix to all three programs. `Draw` then picks the program by
 * the texture, uploads pixels that have changed and limits drawing to the clip rectangle, if there
 * is one. A texture gets its GPU copy on first use, and `Prepare` drops the copies whose originals
 * are gone.
 */
#include "platform/renderer/flat_painter.h"

#include "engine/core/error.h"
#include "engine/graphics/texture.h"

#include <cstddef>

using namespace Engine;

namespace Platform
{
namespace
{

// The colour leaves here multiplied by its alpha: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0,
// 0.5). The blend function in use must therefore take the source colour as it is, with factor one.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexEdge;
uniform mat4 projection;
out vec2 uv;
out vec4 color;
out float edge;

void main()
{
    uv = vertexUv;
    color = vec4(vertexColor.rgb, 1.0) * vertexColor.a;
    edge = vertexEdge;
    gl_Position = projection * vec4(position, 1.0);
}
)";

constexpr std::string_view kPlainFragment = R"(
in vec4 color;
out vec4 result;

void main()
{
    result = color;
}
)";

// Half a level towards the larger mipmap keeps shrunken icons crisp.
constexpr std::string_view kPictureFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main()
{
    result = texture(picture, uv, -0.5) * color;
}
)";

// The outline fades over one pixel of the screen, however large the shape is drawn. Each quarter of the
// pixel has a sample of its own, since in small print a stroke is no wider than a pixel.
constexpr std::string_view kDistanceFieldFragment = R"(
uniform mediump sampler2D field;
in vec2 uv;
in vec4 color;
in float edge;
out vec4 result;

void main()
{
    vec2 right = dFdx(uv) * 0.25;
    vec2 up = dFdy(uv) * 0.25;
    vec4 values = vec4(texture(field, uv - right - up).r, texture(field, uv + right - up).r,
                       texture(field, uv - right + up).r, texture(field, uv + right + up).r);
    vec2 slope = vec2(dot(values, vec4(-0.5, 0.5, -0.5, 0.5)), dot(values, vec4(-0.5, -0.5, 0.5, 0.5)));
    vec4 covered = clamp((values - edge) / max(length(slope), 1e-4) + 0.5, 0.0, 1.0);
    result = color * dot(covered, vec4(0.25));
}
)";

void Scissor(const Rect& rect)
{
    // The corners are rounded, not the size, so rectangles that share an edge still meet without a
    // gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. An inside-out rectangle gets size zero
    // and lets nothing through, where GL would reject a negative size.
    const Int2 min(glm::round(rect.min));
    const Int2 size = glm::max(Int2(glm::round(rect.max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

FlatPainter::GpuTexture::GpuTexture(const Texture& original)
{
    // Only pictures get mipmaps. With a mipmap filter a distance field would be an incomplete
    // texture, which reads as black.
    BindSmooth(texture, original.format == TextureFormat::Picture ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void FlatPainter::GpuTexture::Bind(const Texture& original)
{
    // Binds to whichever texture unit is active. The samplers are not given a unit here and so
    // read unit 0, which has to be the active one.
    glBindTexture(GL_TEXTURE_2D, texture);
    if (version == original.version)
        return;

    const bool isPicture = original.format == TextureFormat::Picture;
    // GL reads as many bytes as the size calls for, whatever the vector holds. A picture of 16 by
    // 8 needs 512 bytes, a distance field of that size 128.
    if (original.pixels.size() != static_cast<size_t>(original.size.x) * original.size.y * (isPicture ? 4 : 1))
        throw Error("a texture's pixels do not match its size");
    // By default GL expects rows to start at multiples of four bytes, so it would take 8 bytes for
    // each 5-byte row of a distance field 5 wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isPicture ? GL_RGBA8 : GL_R8, original.size.x, original.size.y, 0,
                 isPicture ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, original.pixels.data());
    if (isPicture)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Set last, so that a texture refused above is tried again at the next bind. It starts out
    // empty, which makes the first bind upload.
    version = original.version;
}

FlatPainter::FlatPainter()
    : _plain(kVertex, kPlainFragment),
      _picture(kVertex, kPictureFragment),
      _distanceField(kVertex, kDistanceFieldFragment)
{
    // The vertex array remembers which buffer each attribute reads, so `Prepare` can refill that
    // buffer without describing the layout again.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute<PlacedVertex>(0, 3, GL_FLOAT, offsetof(PlacedVertex, position));
    SetAttribute<PlacedVertex>(1, 2, GL_FLOAT, offsetof(PlacedVertex, uv));
    SetAttribute<PlacedVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PlacedVertex, color));
    SetAttribute<PlacedVertex>(3, 1, GL_FLOAT, offsetof(PlacedVertex, edge));
}

void FlatPainter::Prepare(const DrawList& list)
{
    _textures.DropOrphans();
    _wholeTarget = {Vec2(0), Vec2(list.size)};
    // The index buffer's binding belongs to the vertex array, so this has to be bound before the
    // indices are filled.
    glBindVertexArray(_layout);
    FillBuffer(GL_ARRAY_BUFFER, _vertices, list.flatVertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, list.flatIndices, GL_STREAM_DRAW);
}

void FlatPainter::SetProjection(const Mat4& projection) const
{
    for (const GlProgram* program : {&_plain, &_picture, &_distanceField})
        program->Set("projection", projection);
}

int FlatPainter::Draw(const FlatDraw& draw)
{
    if (draw.texture)
    {
        _textures.Of(*draw.texture).Bind(*draw.texture);
        (draw.texture->format == TextureFormat::Picture ? _picture : _distanceField).Use();
    }
    else
        _plain.Use();

    if (draw.clip)
        Scissor(draw.clip->Intersection(_wholeTarget));
    // Both sides of a triangle show, whichever way it winds.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(draw.firstIndex * sizeof(uint32_t)));
    // A clip holds for one draw only; left on, it would also limit later draws, clears and blits.
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(draw.indexCount / 3);
}

} // namespace Platform
