/*
 * Draws a frame from a draw list in a fixed order: shadow depth, the world into a multisampled
 * target, a resolve and copy to the output framebuffer, then the overlays. The passes lean on GL
 * state that earlier ones leave behind, such as blending, depth writes and the bound framebuffer,
 * so they cannot be reordered freely. Targets that depend on the picture's size are made on first
 * use and again when the size changes.
 */
#include "platform/renderer/gl_renderer.h"

#include "platform/renderer/flat_painter.h"
#include "platform/renderer/graphics_error.h"
#include "platform/renderer/mesh_painter.h"
#include "platform/renderer/render_targets.h"

#include <glm/ext/matrix_clip_space.hpp>

using namespace Engine;

namespace Platform
{
namespace
{

constexpr GLuint kWindowFramebuffer = 0;
/// A filter over the finished picture is cheaper without a GPU, but breaks up the thin lines of tiles and panelling.
constexpr int kSamples = 4;
/// A caster is pushed back by as much as its depth changes over this many texels, which is as far as the blur reaches.
constexpr float kShadowSlopeBias = 2;

// One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole clip square from -1 to
// 1, with no vertex buffer and no diagonal seam.
constexpr std::string_view kCopyVertex = R"(
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Fetches texels by pixel position without filtering, so source and output must be the same size.
constexpr std::string_view kCopyFragment = R"(
uniform sampler2D scene;
out vec4 result;

void main()
{
    result = texelFetch(scene, ivec2(gl_FragCoord.xy), 0);
}
)";

template <class Target>
const Target& Sized(std::optional<Target>& target, Int2 size, auto... more)
{
    // A new size destroys the old target, and with it references returned earlier. A change in
    // `more` alone does not rebuild it.
    return target && target->size == size ? *target : target.emplace(size, more...);
}

} // namespace

class GlRenderer::Passes
{
public:
    DrawStats Draw(const DrawList& list, GLuint framebuffer)
    {
        _stats = {};
        _meshes.Prepare(list);
        _flats.Prepare(list);
        DrawShadows(list);
        DrawWorld(list);
        Resolve(list.size, framebuffer);
        DrawOverlays(list);
        return _stats;
    }

    GLuint OffscreenFramebuffer(Int2 size) { return Sized(_offscreen, size).framebuffer; }
    int CopyCount() const { return _meshes.CopyCount() + _flats.CopyCount(); }

private:
    void Count(int triangles)
    {
        ++_stats.drawCalls;
        _stats.triangles += triangles;
    }

    void DrawPass(const DrawList::Pass& pass)
    {
        for (const auto& draw : pass)
        {
            // The draws keep the list's order, which matters wherever they blend.
            const auto* mesh = std::get_if<MeshDraw>(&draw);
            Count(mesh ? _meshes.DrawLit(*mesh) : _flats.Draw(std::get<FlatDraw>(draw)));
        }
    }

    void DrawShadows(const DrawList& list)
    {
        constexpr int kSize = DrawList::kShadowMapSize;
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.framebuffer);
        glViewport(0, 0, kSize, kSize);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // The blended pass of the frame before left depth writes off, and a clear obeys that
        // setting too.
        glDepthMask(GL_TRUE);
        // Comes before the scissor test goes on, which would keep the clear away from the
        // outermost texels.
        glClear(GL_DEPTH_BUFFER_BIT);

        // The outermost texels stay clear: whatever lies beyond the map reads them, and so is in the sun.
        glEnable(GL_SCISSOR_TEST);
        // On a map 1024 wide, this lets through texels 1 to 1022.
        glScissor(1, 1, kSize - 2, kSize - 2);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The second number adds a small constant push, for faces square to the light, whose depth
        // has no slope.
        glPolygonOffset(kShadowSlopeBias, 2);
        for (const auto& draw : list.shadows)
            Count(_meshes.DrawDepth(std::get<MeshDraw>(draw)));
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_SCISSOR_TEST);
        // Only shadows have been counted so far, so the running total is theirs.
        _stats.shadowTriangles = _stats.triangles;
    }

    void DrawWorld(const DrawList& list)
    {
        // Blending and depth state are not set here: the clear and the opaque draws go by what
        // `DrawShadows` set.
        glBindFramebuffer(GL_FRAMEBUFFER, Sized(_scene, list.size, kSamples).framebuffer);
        glViewport(0, 0, list.size.x, list.size.y);
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glActiveTexture(GL_TEXTURE0 + MeshPainter::kShadowTextureUnit);
        glBindTexture(GL_TEXTURE_2D, _shadowMap.texture);
        // Textures bound from here on go to unit 0; otherwise they would push out the shadow map.
        glActiveTexture(GL_TEXTURE0);
        DrawPass(list.opaque);

        glEnable(GL_BLEND);
        // Colours come already multiplied by alpha: white at alpha 0.5 over 0.2 gives 0.5 + 0.2 *
        // 0.5 = 0.6.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended draws are still hidden by what is in front of them, but do not hide what is
        // drawn after them.
        glDepthMask(GL_FALSE);
        // A print that lies exactly on a surface is to win.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
        // Also serves the `onTop` draws, until `DrawOverlays` replaces it for the interface.
        _flats.SetProjection(list.viewProjection);
        DrawPass(list.blended);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    /// Samples can be averaged only into a target of the same format, which a window may not have.
    void Resolve(Int2 size, GLuint framebuffer)
    {
        const ColorTarget& resolved = Sized(_resolved, size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        // GL resolves samples only between equal rectangles, so this step cannot scale.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

        // Stays bound for the overlays, and for `DrawToImage`, which reads the pixels back from
        // it.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, resolved.texture);
        glBindVertexArray(0);
        _copy.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count(1);
    }

    void DrawOverlays(const DrawList& list)
    {
        // The blend function is still the one from `DrawWorld`. Depth testing has been off since
        // `Resolve`, so later draws cover earlier ones.
        glEnable(GL_BLEND);
        DrawPass(list.onTop);
        const Vec2 size(list.size);
        // Interface positions are in pixels from the bottom left: at 800 by 600, (400, 300) lands
        // in the centre, at (0, 0) in clip space.
        _flats.SetProjection(glm::ortho(0.0f, size.x, 0.0f, size.y));
        DrawPass(list.interface);
    }

    MeshPainter _meshes;
    FlatPainter _flats;
    GlProgram _copy{kCopyVertex, kCopyFragment};
    ShadowTarget _shadowMap{DrawList::kShadowMapSize};
    std::optional<SceneTarget> _scene;
    std::optional<ColorTarget> _resolved;
    std::optional<ColorTarget> _offscreen;
    DrawStats _stats;
};

GlRenderer::GlRenderer(Output output) : _output(output)
{
    GLint version = 0;
    // The version starts at 0, so a query that writes nothing counts as too old.
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3)
        throw GraphicsError("there is no OpenGL ES 3.0 context to draw with");
    // Its members create GL objects and compile shaders, so it has to wait for the version check.
    _passes = std::make_unique<Passes>();
}

GlRenderer::~GlRenderer() = default;

DrawStats GlRenderer::Draw(const DrawList& list)
{
    if (_output == Output::Window)
        return _passes->Draw(list, kWindowFramebuffer);
    const DrawStats stats = _passes->Draw(list, _passes->OffscreenFramebuffer(list.size));
    glFinish();
    return stats;
}

Image GlRenderer::DrawToImage(const DrawList& list)
{
    // Goes offscreen whatever `_output` is, so the window's picture is left alone.
    _passes->Draw(list, _passes->OffscreenFramebuffer(list.size));
    Image image(list.size);
    // Waits for the drawing to finish, so no `glFinish` is needed. The bottom row comes first.
    glReadPixels(0, 0, list.size.x, list.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

int GlRenderer::CopyCount() const
{
    return _passes->CopyCount();
}

} // namespace Platform
