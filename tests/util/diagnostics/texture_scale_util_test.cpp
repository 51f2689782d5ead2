#include "engine/graphics/image.h"
#include "tests/support/world_test.h"
#include "util/diagnostics/texture_scale_util.h"

using namespace Engine;
using Quillet::Util::TextureScaleUtil;

namespace
{

using TextureScaleTest = WorldTest;

/// Each pixel tells where it is: red is its column, green its row.
Image Numbered(Int2 size)
{
    Image image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.Set({x, y}, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    return image;
}

TEST_F(TextureScaleTest, SmallPicturesTakeTheExpectedSourcePixels)
{
    const struct
    {
        Int2 from;
        bool useBilinear;
        std::vector<Int2> taken; // result pixels (0, 0), (1, 0), (0, 1), (1, 1)
    } cases[] = {
        {{4, 4}, false, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {{3, 3}, true, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {{2, 2}, false, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& scaling : cases)
    {
        Image image = Numbered(scaling.from);
        TextureScaleUtil::ChangeScale(&image, 2, 2, scaling.useBilinear);
        ASSERT_EQ(image.Size(), Int2(2, 2));
        for (int i = 0; i < 4; ++i)
        {
            const ColorBytes pixel = image.At({i % 2, i / 2});
            EXPECT_EQ(Int2(pixel[0], pixel[1]), scaling.taken[i])
                << scaling.from.x << " bilinear " << scaling.useBilinear;
            EXPECT_EQ(pixel[3], 255);
        }
    }
}

TEST_F(TextureScaleTest, EveryRowOfALargeResizeIsBlendedOnTheRamp)
{
    // Blending a straight ramp gives the ramp again, so each result pixel is known exactly. There are more rows than
    // processors, so every worker and the uneven last slice all have a share.
    Image image = Numbered({100, 80});
    TextureScaleUtil::ChangeScale(&image, 57, 203, true);
    ASSERT_EQ(image.Size(), Int2(57, 203));
    for (int y = 0; y < 203; ++y)
        for (int x = 0; x < 57; ++x)
        {
            const ColorBytes pixel = image.At({x, y});
            ASSERT_NEAR(pixel[0], 99.0f / 57 * static_cast<float>(x), 0.51f) << x << ", " << y;
            ASSERT_NEAR(pixel[1], 79.0f / 203 * static_cast<float>(y), 0.51f) << x << ", " << y;
            ASSERT_EQ(pixel[2], 7);
        }

    Image tall = Numbered({3, 250});
    TextureScaleUtil::ChangeScale(&tall, 3, 125, false);
    for (int y = 0; y < 125; ++y)
        ASSERT_EQ(tall.At({2, y})[1], 2 * y);
}

TEST_F(TextureScaleTest, RefusesWhatCannotBeScaledAndStaysInsideANarrowSource)
{
    Image image = Numbered({2, 2});
    TextureScaleUtil::ChangeScale(nullptr, 2, 2, true);
    TextureScaleUtil::ChangeScale(&image, 0, 2, true);
    TextureScaleUtil::ChangeScale(&image, 2, 0, false);
    EXPECT_EQ(image.Size(), Int2(2, 2));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("텍스쳐가 정상적이지 않습니다."),
                                                   testing::HasSubstr("] width 가 정상적이지 않습니다."),
                                                   testing::HasSubstr("] height 가 정상적이지 않습니다.")));

    // One pixel high: the rows above the samples are the one row itself.
    Image line = Numbered({4, 1});
    TextureScaleUtil::ChangeScale(&line, 8, 3, true);
    EXPECT_EQ(line.At({7, 2})[0], 3 * 7 / 8 + (3 * 7 % 8 >= 4 ? 1 : 0));
    EXPECT_FALSE(TakeErrors().empty());
}

} // namespace
