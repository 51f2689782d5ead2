#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/canvas/mesh_effect.h"
#include "engine/scene/component_types.h"
#include "engine/sprites/brush.h"
#include "tests/engine/canvas/canvas_test.h"

using namespace Engine;

namespace
{

/// A square of 20 units turned by 45 degrees, as four free corners.
class Diamond : public CanvasGraphic
{
public:
    void Paint(const Brush& brush) const override
    {
        brush.Quad({{{0, -10}, {-10, 0}, {0, 10}, {10, 0}}}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, nullptr, Color());
    }
};

/// Reddens what lies right of the graphic's middle, in the graphic's own space.
class RedRight : public MeshEffect
{
public:
    void ModifyMesh(std::span<FlatVertex> vertices, const Mat4& toMesh) const override
    {
        const Mat4 toLocal = glm::inverse(toMesh);
        for (FlatVertex& vertex : vertices)
            if ((toLocal * Vec4(vertex.position, 0, 1)).x > 1)
                vertex.color = {255, 0, 0, 255};
    }
};

class MeshEffectTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.componentTypes.Add<Diamond, RedRight>(); }
};

TEST_F(MeshEffectTest, AnEffectChangesOnlyWhatItsOwnGraphicPainted)
{
    LoadCanvas(R"({"name": "Left", "components": {"CanvasRect": {"size": 20}, "Diamond": {}}},
                  {"name": "Right", "components": {"CanvasRect": {"size": 20}, "Diamond": {}, "RedRight": {}}})");
    const FlatMesh& mesh = Paint();
    ASSERT_EQ(mesh.Vertices().size(), 8);
    std::vector<ColorBytes> colors;
    for (const FlatVertex& vertex : mesh.Vertices())
        colors.push_back(vertex.color);
    const ColorBytes white{255, 255, 255, 255};
    const ColorBytes red{255, 0, 0, 255};
    EXPECT_THAT(colors, testing::ElementsAre(white, white, white, white, white, white, white, red));
    // The corners are where they were given, not an upright rectangle round them.
    EXPECT_NEAR(mesh.Vertices()[1].position.x - mesh.Vertices()[0].position.x, -10 * Canvas::ScaleFactor(), 0.01);

    At<RedRight>("Ui/Right").SetEnabled(false);
    EXPECT_EQ(Paint().Vertices()[7].color, white);
}

} // namespace
