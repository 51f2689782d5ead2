#pragma once

#include "platform/renderer/gl_renderer.h"
#include "platform/renderer/offscreen_context.h"

#include <optional>

namespace Drive
{

/// Starts OpenGL only when something is drawn: most runs never do, and need neither its time nor its memory.
class LazyRenderer final : public Engine::Renderer
{
public:
    Engine::DrawStats Draw(const Engine::DrawList& list) override { return Started().Draw(list); }
    Engine::Image DrawToImage(const Engine::DrawList& list) override { return Started().DrawToImage(list); }

    /// Throws when the machine has no OpenGL ES.
    Engine::Renderer& Started() { return (_gl ? *_gl : _gl.emplace(Platform::GlRenderer::Output::Offscreen)).renderer; }

private:
    struct Gl
    {
        explicit Gl(Platform::GlRenderer::Output output) : renderer(output) {}

        Platform::OffscreenContext context;
        Platform::GlRenderer renderer;
    };

    std::optional<Gl> _gl;
};

} // namespace Drive
