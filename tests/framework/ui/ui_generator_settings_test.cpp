/*
 * Reads the interface generator's settings in two worlds, one with the game's assets and one
 * without, where the accessors must return empty results and log an error.
 */
#include "framework/ui/ui_generator_settings.h"
#include "tests/support/world_test.h"

#include <algorithm>

using namespace Quillet::UIv2;
using testing::ElementsAre;

namespace
{

using UIGeneratorSettingsTest = WorldTest;

TEST_F(UIGeneratorSettingsTest, TheShippedTokensNameTheirClasses)
{
    ASSERT_TRUE(UIGeneratorSettings::Instance());
    const auto& tokens = UIGeneratorSettings::TokenDataList();
    const auto button = std::ranges::find(tokens, std::string("BTN"), &TokenData::Key);
    // Stops here when the token is missing, since the next line dereferences the iterator.
    ASSERT_NE(button, tokens.end());
    EXPECT_EQ(button->ClassName, "Button");
    EXPECT_THAT(UIGeneratorSettings::IgnoreTokenList(), ElementsAre("CLS"));
}

/// A world with none of the game's assets.
class BareUITest : public WorldTest
{
protected:
    // Replaces the whole folder list, leaving just the test's own folder.
    void Configure(Engine::WorldSetup& setup) override { setup.assetFolders = {assets.Path()}; }
};

TEST_F(BareUITest, MissingGeneratorSettingsAreReportedAtEachUse)
{
    EXPECT_FALSE(UIGeneratorSettings::Instance());
    EXPECT_TRUE(UIGeneratorSettings::TokenDataList().IsEmpty());
    // Two errors for two calls: the failed lookup in Instance does not silence the one in
    // TokenDataList.
    EXPECT_THAT(TakeErrors(), ElementsAre("[SkinSettings] .", "[SkinSettings] ."));
}

} // namespace
