#pragma once

#include "engine/device/renderer.h"

#include <memory>

namespace Platform
{

/// Draws with the OpenGL ES 3.0 context that is current, and that stays so until the renderer is gone.
/// A window needs nothing but colours: no depth, no stencil and no multisampling.
class GlRenderer final : public Engine::Renderer
{
public:
    /// Where `Draw` puts the picture.
    enum class Output
    {
        /// The default framebuffer; swapping it is up to the caller.
        Window,
        /// Nowhere to be seen. `Draw` then returns only when the picture is finished, so that it can be timed.
        Offscreen,
    };

    /// Throws a `GraphicsError` when there is no context, or one that falls short.
    explicit GlRenderer(Output output);
    ~GlRenderer() override;

    Engine::DrawStats Draw(const Engine::DrawList& list) override;
    Engine::Image DrawToImage(const Engine::DrawList& list) override;

    /// The meshes and textures that the GPU holds copies of.
    int CopyCount() const;

private:
    class Passes;

    Output _output;
    std::unique_ptr<Passes> _passes;
};

} // namespace Platform
