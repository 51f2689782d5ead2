/*
 * Exercises loading sprites through Resources and packing pictures into an Atlas. A sprite's name
 * is its path below the icon folder without the extension. A bad drawing makes the load throw a
 * DataError that names the file, while a torn picture file lets the load through and is reported
 * as an error. The atlas test uses no sprite: it fills the pages directly and counts pixels.
 */
#include "engine/assets/resources.h"
#include "engine/sprites/sprite.h"
#include "platform/system/build_facts.h"
#include "tests/support/world_test.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

using SpriteTest = WorldTest;

TEST_F(SpriteTest, EveryShippedIconLoads)
{
    const std::filesystem::path folder = std::filesystem::path(Platform::BuildFacts::Assets()) / Sprite::kFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.path().extension() == Sprite::kExtension)
            Resources::Load<Sprite>(file.path().lexically_relative(folder).replace_extension().native())->Region();
    EXPECT_EQ(Resources::Load<Sprite>("shapes/close")->NativeSize(), Vec2(70));
    EXPECT_EQ(Resources::Load<Sprite>("cup")->Region().texture, Resources::Load<Sprite>("bill")->Region().texture);
}

TEST_F(SpriteTest, ABadDrawingIsRefusedByName)
{
    // Each case rewrites the same file and loads the same name, so a failed load must not be
    // remembered. The last drawing is well formed and fails only for want of its built picture.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"no drawing at all", "\"width\""},
        {R"(<svg width="10px" height="10">)", "\"width\""},
        {R"(<svg width="10" height="10" data-border="1 2">)", "\"data-border\""},
        {R"(<svg width="10" height="10" data-border="6">)", "\"data-border\""},
        {R"(<svg width="10" height="10" data-bleed="1)", "\"data-bleed\""},
        {R"(<svg width="10" height="10">)", "the build has not made"},
    };
    for (const auto& [svg, problem] : cases)
    {
        assets.Write("icons/odd.svg", svg);
        EXPECT_THAT([] { Resources::Load<Sprite>("odd"); },
                    ThrowsMessage<DataError>(HasSubstr("icons/odd.svg: " + problem)));
    }
}

TEST_F(SpriteTest, ADamagedPictureIsReportedOnceAndStaysBlank)
{
    assets.Write("icons/cup.png", "torn");
    const Asset<Sprite> cup = Resources::Load<Sprite>("cup");
    // The second call to Region() below must not add a second error.
    cup->Region();
    EXPECT_NE(cup->Region().texture, nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("icons/cup.png")));
}

TEST_F(SpriteTest, AnAtlasKeepsPicturesApartAcrossPages)
{
    Atlas atlas(TextureFormat::DistanceField, 1);
    std::vector<TextureRegion> regions;
    for (int i = 0; i < 200; ++i)
    {
        const Int2 size(20 + i * 37 % 400, 20 + i * 91 % 300);
        // The fill runs from 1 to 200, so it fits a byte and leaves 0 to mean unused.
        regions.push_back(atlas.Add(size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y, i + 1)));
    }
    EXPECT_GT(atlas.TextureCount(), 1);
    for (int i = 0; i < 200; ++i)
    {
        const auto& [texture, uv] = regions[i];
        const Vec2 size = glm::abs(uv.Size()) * Vec2(texture->size);
        // A picture overwritten by a neighbour would count too few pixels of its value.
        ASSERT_EQ(std::ranges::count(texture->pixels, i + 1), std::lround(size.x * size.y));
    }
}

} // namespace
