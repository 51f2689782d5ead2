/*
 * Draws small scenes with the renderer and compares single pixels with colours worked out
 * beforehand. Boxes and cards stand in the world, while interface tests hang a function on
 * paintInterface that fills a mesh with quads. Shoot turns the result into an image, and ColorAt
 * finds the pixel of a world point through the main camera. AddCard and ColorAt both use that
 * camera, so AddGameCamera has to come first.
 */
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/world_graphic.h"
#include "platform/renderer/graphics_error.h"
#include "tests/support/picture_test.h"

using namespace Engine;

namespace
{

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The texture's v runs against y: 0 at max.y and 1 at min.y. The first row of a texture's pixels
// therefore appears at the max.y side.
void AddQuad(FlatMesh& mesh, Rect rect, Color color, const Texture* texture = nullptr)
{
    const ColorBytes bytes = color.Bytes();
    mesh.AddPolygon(texture, std::array<FlatVertex, 4>{{{rect.min, {0, 1}, bytes},
                                                        {{rect.max.x, rect.min.y}, {1, 1}, bytes},
                                                        {rect.max, {1, 0}, bytes},
                                                        {{rect.min.x, rect.max.y}, {0, 0}, bytes}}});
}

struct Card : WorldGraphic
{
    FlatMesh mesh;

    const FlatMesh& Geometry() override { return mesh; }
};

class GlRendererTest : public PictureTest
{
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // White, so that the tint alone decides a box's colour.
        assets.Write("models/cube.json", R"({"parts": [{"box": [1, 1, 1], "color": "#FFF"}]})");
        Screen::Instance().Resize({360, 640});
    }

    static ModelRenderer& AddBox(Vec3 centre, Vec3 size, Color tint)
    {
        auto& box = Spawn<ModelRenderer>();
        box.SetModel(Resources::Load<Model>("cube"));
        box.SetTint(tint);
        box.Transform().SetLocalScale(size);
        // The model's own centre need not be its origin, so its scaled offset is taken off.
        // `centre` is then the middle of the box whatever its size.
        box.Transform().SetPosition(centre - box.Model()->Shape().bounds.Centre() * size);
        return box;
    }

    // The top lies at height 0, as half of the height of 1 is added to -0.5.
    static void AddFloor() { AddBox({0, -0.5f, 0}, {200, 1, 200}, {0.5f, 0.5f, 0.5f}); }

    /// Two metres square, facing the camera, and `ahead` metres nearer to it than `point`.
    static Card& AddCard(Vec3 point, float ahead, Color color)
    {
        auto& card = Spawn<Card>();
        AddQuad(card.mesh, {Vec2(-1), Vec2(1)}, color);
        card.Transform().SetRotation(Camera::Main()->Transform().Rotation());
        // Forward leads away from the camera, so subtracting it comes nearer. A negative `ahead`
        // puts the card behind the point.
        card.Transform().SetPosition(point - card.Transform().Forward() * ahead);
        return card;
    }

    // Holds only for an image of the screen's size, and while the camera stands where it stood for
    // the shot.
    static ColorBytes ColorAt(const Image& image, Vec3 point)
    {
        return image.At(Int2(Camera::Main()->WorldToScreen(point)));
    }
};

// Mid grey under the default light, worked out by hand in linear space.
constexpr std::string_view kSunnyFloor = "#7F7D7F";
// The same floor without the sun: red loses 25 steps, green 23 and blue only 16, which leaves it
// bluish.
constexpr std::string_view kShadedFloor = "#66666F";

TEST_F(GlRendererTest, LightsEachFaceAndThrowsAShadowToTheRight)
{
    AddGameCamera();
    AddFloor();
    ModelRenderer& box = AddBox({0, 1, 0}, Vec3(2), {0.5f, 0.5f, 0.5f});

    // A mirrored scale turns the winding of the triangles round. Each of the four pictures must
    // still show the same colours.
    for (const bool isStatic : {false, true})
        for (const float mirror : {1.0f, -1.0f})
        {
            SCOPED_TRACE(testing::Message() << "static " << isStatic << ", mirror " << mirror);
            box.Transform().SetLocalScale({2 * mirror, 2, 2});
            // Switched off before it is set again, so that a static box is taken up anew with the
            // changed scale.
            box.SetStatic(false);
            box.SetStatic(isStatic);
            const Image image = Shoot();
            // The box reaches from -1 to 1 in x and z and from 0 to 2 in y. The points are open
            // floor, the top, floor in the shadow, the left side and the front. The top equals the
            // floor because both face up.
            EXPECT_THAT(ColorAt(image, {-3, 0, 0}), IsColor(kSunnyFloor));
            EXPECT_THAT(ColorAt(image, {0, 2, 0}), IsColor(kSunnyFloor));
            EXPECT_THAT(ColorAt(image, {2, 0, -0.8f}), IsColor(kShadedFloor));
            EXPECT_THAT(ColorAt(image, {-1, 1, 0}), IsColor("#7F7976"));
            EXPECT_THAT(ColorAt(image, {0, 1, -1}), IsColor("#6B6667"));
        }
}

TEST_F(GlRendererTest, AnOpenFloorDoesNotShadowItself)
{
    AddGameCamera();
    AddFloor();
    const Image image = Shoot();
    // The floor fills the view, so a single pixel that shadows itself would differ from the corner
    // and lower the count.
    EXPECT_EQ(std::ranges::count(image.Pixels(), image.At({0, 0})), std::ssize(image.Pixels()));
}

TEST_F(GlRendererTest, BlendsFromFarToNearBehindWhatIsOpaque)
{
    AddGameCamera();
    // The nearer card is made first, so drawing in the order of creation would blend wrongly. Half
    // red over blue gives 0x80 of each.
    AddCard(kZero, 4, kRed.WithAlpha(0.5f));
    AddCard(kZero, 0, kBlue);
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#800080"));

    // Two metres in front of the blue card and two behind the red one. Half black takes blue from
    // 0xFF to 0x80, and half red then takes it to 0x40.
    ModelRenderer& between = AddBox(Camera::Main()->Transform().Forward() * -2.0f, kOne, {0, 0, 0, 0.5f});
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#800040"));
    // With full alpha the box hides the blue card, and only half red over black is left.
    between.SetTint({0, 0, 0});
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#800000"));

    AddCard(kZero, -5, kGreen).SetOnTop(true);
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#00FF00"));
}

TEST_F(GlRendererTest, ThePartsOfASignKeepTheirOrderWhereverTheirCentresLie)
{
    AddGameCamera();
    AddFloor();
    Card& back = AddCard(kZero, 0, kBlue);
    // Lies in the same plane as the back and covers the origin too, but its centre is elsewhere.
    // Sorting by the distance of the centres could put the back on top.
    Card& print = AddCard({0.5f, 0, 0.5f}, 0, kRed);
    for (Card* card : {&back, &print})
        card->Transform().SetEuler({90, 0, 0});
    // Being enabled last must not move the back in front of the print.
    back.SetEnabled(false);
    back.SetEnabled(true);
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#FF0000"));

    back.SetOrder(1);
    EXPECT_THAT(ColorAt(Shoot(), kZero), IsColor("#0000FF"));
}

TEST_F(GlRendererTest, DrawsTheInterfaceWithoutACameraAndClipsIt)
{
    Graphics::Instance().paintInterface = [](FlatMesh& mesh) {
        // Starts off the screen on the left. The lower bounds belong to the clip and the upper
        // ones do not, so row 20 and column 29 are red while rows 19 and 40 stay black.
        mesh.SetClip(Rect{{-50, 20}, {30, 40}});
        AddQuad(mesh, {Vec2(0), Vec2(100)}, kRed);
        mesh.SetClip(std::nullopt);
        AddQuad(mesh, {Vec2(25), Vec2(200)}, kBlue.WithAlpha(0.5f));
    };
    const Image image = Graphics::CaptureScreen();
    EXPECT_THAT(image.At({0, 20}), IsColor("#F00"));
    EXPECT_THAT(image.At({0, 19}), IsColor("#000"));
    EXPECT_THAT(image.At({0, 40}), IsColor("#000"));
    // Half blue over red inside the clip, and one column further half blue over the empty black.
    EXPECT_THAT(image.At({29, 30}), IsColor("#800080"));
    EXPECT_THAT(image.At({30, 30}), IsColor("#000080"));
}

TEST_F(GlRendererTest, FollowsATextureThroughItsLife)
{
    auto texture = std::make_unique<Texture>();
    texture->size = {1, 2};
    // Four bytes a pixel, red and then blue. Row 95 of 100 lies near max.y, so it shows the first
    // pixel.
    texture->pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    Graphics::Instance().paintInterface = [&](FlatMesh& mesh) {
        AddQuad(mesh, {Vec2(0), Vec2(100)}, {}, texture.get());
    };
    EXPECT_THAT(Shoot().At({50, 95}), IsColor("#F00"));

    texture->pixels[1] = 255;
    // The renderer learns of changed pixels by this number. The new content takes the place of the
    // old copy, so the count stays 1.
    ++texture->version;
    EXPECT_THAT(Shoot().At({50, 95}), IsColor("#FF0"));
    EXPECT_EQ(renderer.CopyCount(), 1);

    // The painting function reads the pointer anew for each frame, so it now passes null and draws
    // a plain quad.
    texture.reset();
    Draw();
    EXPECT_EQ(renderer.CopyCount(), 0);
}

TEST_F(GlRendererTest, ADistanceFieldHasASharpEdgeAtAnySize)
{
    Texture field;
    field.format = TextureFormat::DistanceField;
    field.size = {2, 1};
    field.pixels = {255, 0};
    for (const int width : {12, 200})
    {
        Graphics::Instance().paintInterface = [&](FlatMesh& mesh) {
            // One wider than `width`, so that the edge in the middle falls on the centre of a
            // pixel: 13 / 2 is 6.5, the centre of pixel 6. That pixel may be any middling grey,
            // but its neighbours must already be pure white and black at both sizes.
            AddQuad(mesh, {Vec2(0), Vec2(width + 1, 10)}, {}, &field);
        };
        const Image image = Shoot();
        EXPECT_THAT(image.At({width / 2 - 1, 5}), IsColor("#FFF"));
        EXPECT_THAT(image.At({width / 2, 5}), IsColor("#808080", 60));
        EXPECT_THAT(image.At({width / 2 + 1, 5}), IsColor("#000"));
    }
}

TEST_F(GlRendererTest, TakesPicturesOfAnySizeOrSaysThatItCannot)
{
    const Camera& camera = AddGameCamera();
    AddFloor();
    EXPECT_THROW(Graphics::Photograph(camera, {1, 1'000'000}), Platform::GraphicsError);
    EXPECT_TRUE(Graphics::Photograph(camera, {0, 5}).IsEmpty());
    // A single pixel, an odd width, and a height beyond the 640 of the screen. Half of {1, 1} is
    // {0, 0}, so the point looked at is always inside.
    for (const Int2 size : {Int2(1, 1), Int2(301, 33), Int2(2, 700)})
    {
        const Image image = Graphics::Photograph(camera, size);
        ASSERT_EQ(image.Size(), size);
        EXPECT_THAT(image.At(size / 2), IsColor(kSunnyFloor));
    }
}

} // namespace
