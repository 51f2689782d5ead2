/*
 * Loads small canvas scenes from JSON and checks what becomes of them as drawn vertices or
 * particle positions, so that gradients, flips and UI particles are tested from component data to
 * mesh. Vertices() moves the painted mesh into canvas units around the middle of the screen, which
 * lets the tests state corners as plain numbers whatever the screen's size or scale. The particle
 * tests also step the world, since bursts and sheet tiles depend on time, and the last one changes
 * the global time scale and must put it back.
 */
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/particles/particle_emitter.h"
#include "tests/engine/canvas/canvas_test.h"
#include "util/ui/ui_particle.h"
#include "util/util_components.h"

using namespace Engine;

namespace
{

class MeshAndParticleTest : public CanvasTest
{
protected:
    // Registers the components that the JSON below names, such as UIGradient and UIParticle.
    void Configure(WorldSetup& setup) override { Quillet::AddUtilComponents(setup.componentTypes); }

    /// The vertices in canvas units from the middle of the screen.
    std::vector<FlatVertex> Vertices()
    {
        std::vector<FlatVertex> vertices;
        const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
        for (FlatVertex vertex : Paint().Vertices())
        {
            // The middle is in pixels, so it is subtracted before the scale is divided out: at a
            // scale of 2, a vertex 100 pixels right of the middle becomes x = 50.
            vertex.position = (vertex.position - middle) / Canvas::ScaleFactor();
            vertices.push_back(vertex);
        }
        return vertices;
    }
};

TEST_F(MeshAndParticleTest, AGradientRunsFromItsFirstColourToItsSecond)
{
    LoadCanvas(R"({"name": "Panel", "components": {"CanvasRect": {"size": 100}, "CanvasImage": {},
                   "UIGradient": {"color1": "#FF0000", "color2": "#0000FF", "angle": 0}}})");
    const std::vector<FlatVertex> vertices = Vertices();
    ASSERT_EQ(vertices.size(), 4);
    // The corners lie at x = -50 and 50, the two ends of the gradient, so each has a pure end
    // colour and the sign of x tells which.
    for (const FlatVertex& vertex : vertices)
        EXPECT_EQ(vertex.color, (vertex.position.x < 0 ? ColorBytes{255, 0, 0, 255} : ColorBytes{0, 0, 255, 255}))
            << vertex.position.x;
}

TEST_F(MeshAndParticleTest, AFlipMirrorsWithinTheRectangle)
{
    LoadCanvas(R"({"name": "Plain", "components": {"CanvasRect": {"position": [50, 0], "size": [100, 40]},
                   "CanvasImage": {"sprite": "guide_arrow"}}},
                  {"name": "Flipped", "components": {"CanvasRect": {"position": [50, 0], "size": [100, 40]},
                   "CanvasImage": {"sprite": "guide_arrow"}, "SpriteFlip": {"horizontal": true}}})");
    const std::vector<FlatVertex> vertices = Vertices();
    ASSERT_EQ(vertices.size() % 2, 0);
    const size_t half = vertices.size() / 2;
    // Both rectangles span x from 0 to 100, so mirroring takes x to 100 - x: 30 becomes 70. The
    // flip keeps the vertex order and the uv, which is why vertex i of the plain picture pairs
    // with half + i of the flipped one.
    for (size_t i = 0; i < half; ++i)
    {
        EXPECT_NEAR(vertices[half + i].position.x, 100 - vertices[i].position.x, 0.01) << i;
        EXPECT_NEAR(vertices[half + i].position.y, vertices[i].position.y, 0.01) << i;
        EXPECT_EQ(vertices[half + i].uv, vertices[i].uv);
    }
}

TEST_F(MeshAndParticleTest, ParticlesAreDrawnAsQuadsInTheCanvasWithTheirSheetTile)
{
    // With no speed and no angle the particles stay upright at the centre, so a size of 20 puts
    // opposite corners at -10 and 10.
    LoadCanvas(R"({"name": "Sparks", "components": {"CanvasRect": {"size": 10},
        "ParticleEmitter": {"space": "Local", "bursts": [{"count": 3}], "speed": 0, "lifetime": 10, "size": 20,
                            "angle": 0, "sheet": {"animation": "WholeSheet", "tilesAcross": 2, "tilesDown": 2}},
        "UIParticle": {}}})");
    Step(2);
    const std::vector<FlatVertex> vertices = Vertices();
    ASSERT_EQ(vertices.size(), 12); // one quad for each
    EXPECT_THAT(vertices[0].position, IsNear(Vec2(-10, -10), 0.01f));
    EXPECT_THAT(vertices[2].position, IsNear(Vec2(10, 10), 0.01f));
    // Early in its life a particle shows the first tile: the top left quarter of the picture.
    EXPECT_THAT(vertices[0].uv, IsNear(Vec2(0, 0.5f)));
    EXPECT_THAT(vertices[2].uv, IsNear(Vec2(0.5f, 1)));

    // 0.8 of the life times 4 tiles is 3.2, so tile index 3 shows: the bottom right one, whose uv
    // starts at (0.5, 0) because v counts upwards.
    RunFor(8); // 0.8 of its life: the fourth tile
    EXPECT_THAT(Vertices()[0].uv, IsNear(Vec2(0.5f, 0)));

    At<Quillet::UI::Util::UIParticle>("Ui/Sparks").Replay();
    Step(2); // the first whole step of the new round
    // Still 12 vertices, not 24: the replay replaces the old particles.
    ASSERT_THAT(Vertices(), testing::SizeIs(12));
    EXPECT_THAT(Vertices()[0].uv, IsNear(Vec2(0, 0.5f)));
}

TEST_F(MeshAndParticleTest, TheGraphicRunsItsEmittersOnItsOwnClockInFixedSteps)
{
    // A speed of 10 makes 0.2 for each step of 0.02 s. The lifetime of 9 s outlasts the little
    // more than 2 s of each round, so Particles()[0] stays the same particle throughout.
    const std::string rise = R"("space": "Local", "bursts": [{}], "speed": 10, "lifetime": 9, "lean": 0)";
    for (const bool withChildren : {true, false})
    {
        std::string sparksData = R"({"name": "Sparks", "components": {"CanvasRect": {}, "ParticleEmitter": {)";
        sparksData += rise;
        sparksData += R"(, "unscaledTime": true}, "UIParticle": {"withChildren": )";
        sparksData += withChildren ? "true" : "false";
        sparksData += R"(}}, "children": [{"name": "Child", "components": {"ParticleEmitter": {)";
        sparksData += rise;
        sparksData += "}}}]}";
        LoadCanvas(sparksData);
        const auto& sparks = At<ParticleEmitter>("Ui/Sparks");
        const auto& child = At<ParticleEmitter>("Ui/Sparks/Child");
        EXPECT_FALSE(sparks.DrawsItself());
        // With children, the graphic steps the child's emitter too, so the world must leave it
        // alone.
        EXPECT_EQ(child.IsSteppedByWorld(), !withChildren);
        Step();
        const float born = sparks.Particles()[0].position.y;
        const float childBorn = child.Particles()[0].position.y;

        // Frames of 0.013 s move it by whole steps of 0.02 s or not at all.
        float last = born;
        int still = 0;
        for (int frame = 0; frame < 10; ++frame)
        {
            world->Step(0.013f);
            const float moved =
                sparks.Particles()[0].position.y - std::exchange(last, sparks.Particles()[0].position.y);
            EXPECT_THAT(moved, testing::AnyOf(testing::FloatNear(0, 1e-4f), testing::FloatNear(0.2f, 1e-4f)));
            still += moved < 0.1f ? 1 : 0;
        }
        // Ten frames make 0.13 s, enough for six or seven steps of 0.02 s, so some frames must
        // leave the particle where it was.
        EXPECT_GT(still, 0);
        const float stepped = last - born;
        const float childStepped = child.Particles()[0].position.y - childBorn;

        // A real-time effect runs on while the game stands, and takes along the children that it steps.
        Time::SetScale(0);
        RunFor(1);
        // One real second at a speed of 10 adds 10; the tolerance of 0.25 leaves room for one step
        // of 0.2 more or less.
        EXPECT_NEAR(sparks.Particles()[0].position.y - born, stepped + 10, 0.25f);
        EXPECT_NEAR(child.Particles()[0].position.y - childBorn, childStepped + (withChildren ? 10 : 0), 0.25f);
        // The time scale is shared, so the next round of the loop needs it back at 1.
        Time::SetScale(1);
        RunFor(1);
        // A child stepped by both the graphic and the world would gain 20 in this second instead
        // of 10.
        EXPECT_NEAR(child.Particles()[0].position.y - childBorn, childStepped + (withChildren ? 20 : 10), 0.25f)
            << "stepped once a frame, by one clock";
    }
}

} // namespace
