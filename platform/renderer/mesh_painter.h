#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/renderer/gl_object.h"
#include "platform/renderer/gl_program.h"
#include "platform/renderer/gpu_copies.h"

namespace Platform
{

/// Draws instanced meshes, lit or into the shadow map.
class MeshPainter
{
public:
    /// Where the lit shader expects the shadow map.
    static constexpr int kShadowTextureUnit = 1;

    MeshPainter();

    /// Takes the list's instances, matrices and light.
    void Prepare(const Engine::DrawList& list);

    /// Both return the number of triangles.
    int DrawDepth(const Engine::MeshDraw& draw) { return Draw(draw, _depth); }
    int DrawLit(const Engine::MeshDraw& draw) { return Draw(draw, draw.isSmall ? _litCheaply : _lit); }

    int CopyCount() const { return _meshes.Count(); }

private:
    /// The three lists of triangles share one buffer: solid, shadowless, translucent.
    struct GpuMesh
    {
        explicit GpuMesh(const Engine::Mesh& mesh);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    int Draw(const Engine::MeshDraw& draw, const GlProgram& program);

    GlProgram _depth;
    GlProgram _lit;
    GlProgram _litCheaply;
    GlBuffer _instances;
    GpuCopies<GpuMesh> _meshes;
};

} // namespace Platform
