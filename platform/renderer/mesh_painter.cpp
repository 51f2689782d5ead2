/*
 * Draws instanced meshes in two kinds of pass, depth only for the shadow map and lit for the
 * picture. Prepare must run before the draws of a list, because it uploads the instances and sets
 * the matrices and light that Draw relies on. Draw then binds the mesh's vertex array, points its
 * instance inputs at the draw's first instance and draws one range of the index buffer. That range
 * follows from the order in which GpuMesh joins the three triangle lists.
 */
#include "platform/renderer/mesh_painter.h"

#include "engine/graphics/mesh.h"
#include "platform/renderer/mesh_shaders.h"

#include <glm/gtc/color_space.hpp>

#include <cstddef>

using namespace Engine;

namespace Platform
{
namespace
{

using namespace MeshShaders;

constexpr GLuint kRowCount = 3;
/// Texels from a point to the first of the four taps that soften its shadow; the others are a quarter turn apart.
constexpr Vec2 kShadowTap{1.2f, 0.5f};

Vec3 Linear(Color color)
{
    return glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b));
}

// Counted in indices, not in triangles or bytes; Draw converts to both.
struct IndexRange
{
    size_t first = 0;
    size_t count = 0;
};

// Must match the order in which GpuMesh joins the lists. With 6 solid, 3 shadowless and 12
// translucent indices, Opaque is {0, 9}, Translucent {9, 12} and Whole {0, 21}.
IndexRange RangeOf(const Mesh& mesh, MeshPart part)
{
    const size_t opaque = mesh.solid.size() + mesh.shadowless.size();
    switch (part)
    {
    case MeshPart::Solid: return {0, mesh.solid.size()};
    case MeshPart::Opaque: return {0, opaque};
    case MeshPart::Translucent: return {opaque, mesh.translucent.size()};
    case MeshPart::Whole: break;
    }
    return {0, opaque + mesh.translucent.size()};
}

} // namespace

MeshPainter::GpuMesh::GpuMesh(const Mesh& mesh)
{
    std::vector<uint32_t> all = mesh.solid;
    all.insert(all.end(), mesh.shadowless.begin(), mesh.shadowless.end());
    all.insert(all.end(), mesh.translucent.begin(), mesh.translucent.end());

    // The vertex array comes first because it records the index buffer and the inputs set below.
    // Draw binds only this layout and never names the index buffer.
    glBindVertexArray(layout);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(kPosition, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(kShading, 1, GL_UNSIGNED_BYTE, offsetof(MeshVertex, shading));
    // Covers the tint and the three rows, which step once an instance instead of once a vertex.
    // Draw sets where they point.
    for (GLuint input = kTint; input < kRows + kRowCount; ++input)
        glVertexAttribDivisor(input, 1);
}

MeshPainter::MeshPainter()
    : _depth(kDepthVertex, kDepthFragment),
      _lit(kLitVertex, kSoftShadowFragment),
      _litCheaply(kLitVertex, kCheapShadowFragment)
{
    _litCheaply.Set("shadowMap", kShadowTextureUnit);
    _lit.Set("shadowMap", kShadowTextureUnit);
    // The shader adds the tap to coordinates that run from 0 to 1, so texels are divided by the
    // map's width.
    _lit.Set("tap", kShadowTap / static_cast<float>(DrawList::kShadowMapSize));
}

void MeshPainter::Prepare(const DrawList& list)
{
    _meshes.DropOrphans();
    FillBuffer(GL_ARRAY_BUFFER, _instances, list.instances, GL_STREAM_DRAW);

    const Lighting& light = list.lighting;
    _depth.Set("shadowProjection", list.shadowProjection);
    for (const GlProgram* program : {&_lit, &_litCheaply})
    {
        program->Set("shadowProjection", list.shadowProjection);
        program->Set("viewProjection", list.viewProjection);
        program->Set("toSun", Normalized(light.direction));
        program->Set("sun", Linear(light.color) * light.strength);
        program->Set("sky", Linear(light.sky) * light.ambient);
        program->Set("ground", Linear(light.ground) * light.ambient);
    }
}

int MeshPainter::Draw(const MeshDraw& draw, const GlProgram& program)
{
    program.Use();
    glEnable(GL_CULL_FACE);
    // Left-handed axes show the outside of a triangle clockwise.
    glFrontFace(draw.isMirrored ? GL_CCW : GL_CW);
    glBindVertexArray(_meshes.Of(*draw.mesh).layout);

    // OpenGL ES 3.0 always starts at instance 0, so the inputs are moved to the first one instead.
    const size_t start = draw.firstInstance * sizeof(MeshInstance);
    // An input remembers the buffer bound when it is set, so the instances are bound before
    // SetAttribute. The mesh's layout keeps these offsets, which is why each draw sets them anew.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    SetAttribute<MeshInstance>(kTint, 4, GL_UNSIGNED_BYTE, start + offsetof(MeshInstance, tint));
    for (GLuint row = 0; row < kRowCount; ++row)
        SetAttribute<MeshInstance>(kRows + row, 4, GL_FLOAT, start + offsetof(MeshInstance, rows) + row * sizeof(Vec4));

    const IndexRange range = RangeOf(*draw.mesh, draw.part);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            BufferOffset(range.first * sizeof(uint32_t)), static_cast<GLsizei>(draw.instanceCount));
    // 36 indices drawn for 10 instances count as 120 triangles.
    return static_cast<int>(range.count / 3 * draw.instanceCount);
}

} // namespace Platform
