#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/renderer/gl_object.h"
#include "platform/renderer/gl_program.h"
#include "platform/renderer/gpu_copies.h"

namespace Platform
{

/// Draws unlit triangles in plain colour, with a picture or with a distance field.
class FlatPainter
{
public:
    FlatPainter();

    /// Takes the list's flat vertices.
    void Prepare(const Engine::DrawList& list);
    /// From the vertices' positions to clip space, for the draws that follow.
    void SetProjection(const Engine::Mat4& projection) const;

    /// Returns the number of triangles.
    int Draw(const Engine::FlatDraw& draw);

    int CopyCount() const { return _textures.Count(); }

private:
    struct GpuTexture
    {
        explicit GpuTexture(const Engine::Texture& original);

        /// Takes the pixels again if they have changed.
        void Bind(const Engine::Texture& original);

        GlTexture texture;
        std::optional<uint32_t> version;
    };

    GlProgram _plain;
    GlProgram _picture;
    GlProgram _distanceField;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GpuCopies<GpuTexture> _textures;
    Engine::Rect _wholeTarget;
};

} // namespace Platform
