/*
 * Checks the mesh that canvas pictures paint: which part a fill covers, how pictures and text
 * share batches, which part of a texture a raw image shows, and what an override sprite changes.
 * Each test builds a canvas from JSON, alters a component and reads the result from Paint or from
 * the component and its rectangle.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/sprites/sprite.h"
#include "tests/engine/canvas/canvas_test.h"

using namespace Engine;

namespace
{

using CanvasImageTest = CanvasTest;

/// The area of all triangles, and its centre as seen from the middle of the screen.
std::pair<float, Vec2> Measure(const FlatMesh& mesh)
{
    float area = 0;
    Vec2 moment{0};
    // The screen measures 720 by 1280, so (360, 640) is its middle.
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vec2(360, 640); };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
    {
        const Vec2 a = corner(i + 1) - corner(i);
        const Vec2 b = corner(i + 2) - corner(i);
        // Half the cross product is the triangle's area, and abs lets the triangle wind either
        // way.
        const float part = std::abs(a.x * b.y - a.y * b.x) / 2;
        area += part;
        // A triangle's centre is its first corner plus a third of both edges. Weighted by area and
        // divided by the sum, these centres give that of the whole mesh, which must have some
        // area.
        moment += part * (corner(i) + (a + b) / 3.0f);
    }
    return {area, moment / area};
}

TEST_F(CanvasImageTest, AFillCoversItsShareFromItsSide)
{
    // The picture reaches 60 each way from the middle. Clockwise 0.75, for example, covers the
    // quarters centred at (30, 30), (30, -30) and (-30, -30), whose mean is (10, -10).
    const std::vector<std::tuple<std::string, float, Vec2>> cases{
        {"Right", 0.25f, {-45, 0}},      {"Down", 0.5f, {0, 30}},           {"Clockwise", 0.25f, {30, 30}},
        {"Clockwise", 0.75f, {10, -10}}, {"Anticlockwise", 0.5f, {-30, 0}},
    };
    for (const auto& [direction, amount, centre] : cases)
    {
        LoadCanvas(
            R"({"name": "Gauge", "components": {"CanvasRect": {"size": 120}, "CanvasImage": {"fillDirection": ")" +
            direction + R"("}}})");
        At<CanvasImage>("Ui/Gauge").SetFillAmount(amount);
        const auto [area, found] = Measure(Paint());
        EXPECT_NEAR(area, amount * 120 * 120, 1) << direction;
        EXPECT_THAT(found, IsNear(centre, 0.01f)) << direction;
    }
}

TEST_F(CanvasImageTest, TextIsBatchedButNeverRisesOverWhatCoversIt)
{
    LoadCanvas(R"(
        {"name": "A", "components": {"CanvasRect": {"size": 100}, "CanvasImage": {"sprite": "shapes/pill"}, "Label": {"text": "A"}}},
        {"name": "B", "components": {"CanvasRect": {"position": 200, "size": 100}, "CanvasImage": {"sprite": "cup"},
                                     "Label": {"text": "B"}}})");
    EXPECT_EQ(Paint().Batches().size(), 2);

    // B now lies over A, so its picture must come after A's text, and the four parts can no longer
    // be merged in pairs.
    At<CanvasRect>("Ui/B").SetAnchoredPosition({10, 0});
    EXPECT_EQ(Paint().Batches().size(), 4);
}

TEST_F(CanvasImageTest, ARawImageShowsItsShareOfThePictureTheWayItIsTurned)
{
    LoadCanvas(R"({"name": "Photo", "components": {"CanvasRect": {"size": [80, 40]}, "RawImage": {}}})");
    auto& photo = At<RawImage>("Ui/Photo");
    EXPECT_EQ(photo.TextureSize(), Int2(0));
    EXPECT_EQ(Paint().Vertices().size(), 4) << "plain colour without a picture";

    auto texture = std::make_shared<Texture>();
    texture->size = {4, 2};
    texture->pixels.resize(size_t{32});
    photo.SetTexture(texture);
    EXPECT_EQ(photo.TextureSize(), Int2(4, 2));

    // Texture rows run from the top, so the picture's bottom left corner is (0, 1) there.
    const std::vector<std::pair<Vec4, Vec2>> cases{
        {{0, 0, 1, 1}, {0, 1}},
        {{1, 0, -1, 1}, {1, 1}},
        {{0, 1, 1, -1}, {0, 0}},
        {{0.5f, 0, 0.5f, 0.5f}, {0.5f, 1}},
    };
    for (const auto& [uvRect, bottomLeft] : cases)
    {
        // The rectangle gives a start and a size, and a negative size turns the picture round: {1,
        // 0, -1, 1} starts at the right edge, so the left corner shows u = 1.
        photo.SetUVRect(uvRect);
        const FlatMesh& mesh = Paint();
        ASSERT_FALSE(mesh.Vertices().empty());
        const auto corner = std::ranges::min_element(
            mesh.Vertices(), {}, [](const FlatVertex& vertex) { return vertex.position.x + vertex.position.y; });
        EXPECT_THAT(corner->uv, IsNear(bottomLeft)) << testing::PrintToString(uvRect);
    }
}

TEST_F(CanvasImageTest, AnOverrideSpriteStandsInForTheSprite)
{
    LoadCanvas(R"({"name": "Icon", "components": {"CanvasRect": {}, "CanvasImage": {"sprite": "cup"}}})");
    auto& icon = At<CanvasImage>("Ui/Icon");
    const Asset<Sprite> pill = Resources::Load<Sprite>("shapes/pill");
    icon.SetOverrideSprite(pill);
    EXPECT_EQ(icon.ShownSprite(), pill);
    icon.SetNativeSize();
    EXPECT_THAT(At<CanvasRect>("Ui/Icon").Size(), IsNear(pill->NativeSize()));

    // An empty asset ends the override, so the native size comes from the sprite again.
    icon.SetOverrideSprite({});
    icon.SetNativeSize();
    EXPECT_THAT(At<CanvasRect>("Ui/Icon").Size(), IsNear(icon.Sprite()->NativeSize()));
}

} // namespace
