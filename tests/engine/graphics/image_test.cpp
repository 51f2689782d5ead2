/*
 * Encodes a tiny image and decodes it again with stb_image to pin the order of the rows, then
 * checks that a failed save or encode throws.
 */
#include "engine/core/error.h"
#include "engine/graphics/image.h"

#include <gmock/gmock.h>
#include <stb/stb_image.h>

using namespace Engine;

TEST(ImageTest, APngStartsWithTheTopRow)
{
    Image image({1, 2});
    image.Set({0, 0}, {1, 2, 3, 4});
    image.Set({0, 1}, {5, 6, 7, 8});
    const std::string png = image.EncodePng();

    Int2 size(0);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, 4),
        stbi_image_free);
    ASSERT_EQ(size, image.Size());
    // Eight bytes are two RGBA pixels. The one set at y = 1 comes first, so y counts upwards from
    // the bottom row.
    EXPECT_THAT(std::vector(bytes.get(), bytes.get() + 8), testing::ElementsAre(5, 6, 7, 8, 1, 2, 3, 4));
}

TEST(ImageTest, AFailedSaveIsNotSilent)
{
    EXPECT_THROW(Image({1, 1}).SavePng("/dev/full"), Error);
    EXPECT_THROW(Image().EncodePng(), Error);
}
