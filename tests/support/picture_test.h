#pragma once

#include "engine/graphics/camera.h"
#include "platform/renderer/gl_renderer.h"
#include "platform/renderer/offscreen_context.h"
#include "tests/support/world_test.h"

/// Matches `ColorBytes` against a text such as "#FF8000", give or take a little in each channel.
testing::Matcher<Engine::ColorBytes> IsColor(std::string_view hex, int tolerance = 2);

/// A world that can be drawn, off screen and with the real renderer.
class PictureTest : public WorldTest
{
protected:
    /// An override calls this.
    void Configure(Engine::WorldSetup& setup) override { setup.renderer = &renderer; }

    /// A camera that looks at `target` the way the game's camera looks at the player.
    static Engine::Camera& AddGameCamera(Engine::Vec3 target = Engine::kZero);

    Engine::DrawStats Draw() { return world->Draw(renderer); }

    /// The screen as it is now. If the environment variable TABLEHOP_PICTURES names a folder, the picture is also saved
    /// there for a person to look at, as "<name>.png"; the name is the test's unless one is given.
    Engine::Image Shoot(std::string_view name = {});

    Platform::OffscreenContext context;
    Platform::GlRenderer renderer{Platform::GlRenderer::Output::Offscreen};
};
