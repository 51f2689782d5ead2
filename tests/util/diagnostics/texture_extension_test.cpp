/*
 * Checks copying a rectangle between pictures and capturing a camera's view into one. The copy is
 * tested on pictures whose pixels encode their own position, so a single probed pixel tells where
 * it came from. The capture is tested by comparing the centre pixel with and without one model's
 * layer.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/math/rect.h"
#include "tests/support/picture_test.h"
#include "util/diagnostics/texture_extension.h"

#include <limits>

namespace Quillet::Util
{
namespace
{

using Engine::ColorBytes;
using Engine::Image;
using Engine::Int2;

/// Each pixel tells where it is: red the column and green the row.
Image Numbered(Int2 size)
{
    // Positions are stored in bytes, so they are unique only up to 256 columns and rows.
    Image image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.Set({x, y}, ColorBytes{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    return image;
}

TEST(TextureExtensionTest, ACopiedRectangleLandsAtItsPlaceAndStaysInsideBothPictures)
{
    const Image source = Numbered({4, 4});
    struct Case
    {
        // `rect` excludes its max edge, and its min corner lands on `to`. `probe` is the
        // destination pixel looked at and `from` the source pixel expected there, or nothing if it
        // must stay untouched.
        Engine::Rect rect;
        Int2 to;
        Int2 probe;
        std::optional<Int2> from;
    };
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Cutting does not shift the rest: with a rectangle starting at -1, source column 0 lands in
    // column 1 and column 0 stays blank. With {2, 2} sent to {4, 4}, pixel {5, 5} comes from {3,
    // 3}. The last two cases feed offsets at the integer limits and a NaN edge.
    const std::vector<Case> cases{
        {{{1, 1}, {3, 3}}, {0, 0}, {0, 0}, Int2(1, 1)},
        {{{1, 1}, {3, 3}}, {0, 0}, {1, 1}, Int2(2, 2)},
        {{{1, 1}, {3, 3}}, {0, 0}, {2, 2}, std::nullopt},
        {{{-1, 0}, {2, 1}}, {0, 0}, {1, 0}, Int2(0, 0)},
        {{{-1, 0}, {2, 1}}, {0, 0}, {0, 0}, std::nullopt},
        {{{2, 2}, {9, 9}}, {4, 4}, {5, 5}, Int2(3, 3)},
        {{{0, 0}, {4, 4}}, {-3, -3}, {0, 0}, Int2(3, 3)},
        {{{0, 0}, {4, 4}}, {INT32_MAX, INT32_MIN}, {0, 0}, std::nullopt},
        {{{kNaN, 0}, {1e30f, 1}}, {0, 0}, {3, 0}, Int2(3, 0)},
    };
    for (const Case& c : cases)
    {
        Image destination(Int2(6, 6));
        TextureExtension::Picture(source, c.rect, destination, c.to);
        const ColorBytes found = destination.At(c.probe);
        const ColorBytes expected = c.from ? source.At(*c.from) : ColorBytes{0, 0, 0, 0};
        EXPECT_EQ(found, expected) << testing::PrintToString(c.rect.min) << " to " << testing::PrintToString(c.to);
    }
}

using TextureCaptureTest = PictureTest;

TEST_F(TextureCaptureTest, ACaptureDrawsOnlyTheMaskedLayersAndLeavesTheCameraAsItWas)
{
    Engine::Camera& camera = AddGameCamera();
    // A capture must work with a disabled camera too.
    camera.SetEnabled(false);
    auto& duck = Spawn<Engine::ModelRenderer>("Duck");
    duck.SetModel(Engine::Resources::Load<Engine::Model>("props/duck"));
    duck.Transform().SetLocalScale(Engine::Vec3(8));
    // The layer is a bit number: 3 is the mask 1 << 3 = 8, and its complement is all the others.
    duck.Owner().SetLayer(3);

    const Image all = TextureExtension::Capture(camera, {32, 16});
    ASSERT_EQ(all.Size(), Int2(32, 16));
    const Image others = TextureExtension::Capture(camera, {32, 16}, ~(1U << 3));
    const Image duckOnly = TextureExtension::Capture(camera, {32, 16}, 1U << 3);
    EXPECT_EQ(camera.LayerMask(), ~0U);
    // Holds only while the duck covers the centre of the 32 by 16 picture.
    EXPECT_NE(all.At({16, 8}), others.At({16, 8})) << "the duck is left out";
    EXPECT_EQ(all.At({16, 8}), duckOnly.At({16, 8}));
    EXPECT_TRUE(TextureExtension::Capture(camera, {0, 16}).IsEmpty());
}

} // namespace
} // namespace Quillet::Util
