/*
 * Runs the loading of static tables from asset files to the row store. Helper reads a versions
 * file, builds each table's file name from its name and version, and passes the text to the parser
 * given to Init, which stores the rows in DataBase. Init has to come before Load, and the listener
 * learns whether the load as a whole succeeded.
 */
#include "framework/statics/data_base.h"
#include "framework/statics/helper.h"
#include "framework/statics/locale.h"
#include "framework/statics/parser.h"
#include "framework/statics/remote_config.h"
#include "tests/support/world_test.h"

using Quillet::Statics::DataBase;
using Quillet::Statics::Helper;
using Quillet::Statics::Locale;
using Quillet::Statics::RemoteConfig;
using testing::ElementsAre;
using testing::Optional;

namespace
{

/// Only the test's own assets, so that the game's tables stay out of the way.
class HelperTest : public WorldTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override { setup.assetFolders = {assets.Path()}; }

    /// What the load told its listener, if it told it anything.
    static std::optional<bool> Load()
    {
        // Stays empty if the listener is not called, which tells silence from a reported failure.
        // The listener writes to this local by reference, so it must be called before Load
        // returns.
        std::optional<bool> result;
        Helper::Init(Helper::CreateParser("Quillet.Statics.Parser"));
        Helper::Load([&result](bool isSuccess) { result = isSuccess; });
        return result;
    }
};

} // namespace

TEST_F(HelperTest, ReadsTheTablesThatTheVersionsFileNames)
{
    // A version may be a number or a string: 2 leads to RemoteConfig_2 and "3" to Locale_3.
    // Locale_1 below must therefore stay unread, and Unknown_1 has no row type to go to, which is
    // not an error.
    assets.Write("text/statics/versions.json", R"({"RemoteConfig": 2, "Locale": "3", "Unknown": 1})");
    assets.Write("text/statics/Locale_3.json", R"([{"key": "text"}, {"key": "Open", "en": "Open"}])");
    assets.Write("text/statics/Locale_1.json", R"([{"key": "text"}, {"key": "Old", "en": "old"}])");
    assets.Write("text/statics/RemoteConfig_2.json", R"([{"key": "text"}, {"key": "IS_ON", "value": "0"}])");
    assets.Write("text/statics/Unknown_1.json", R"([{"key": "text"}, {"key": "Open", "en": "shut"}])");

    EXPECT_EQ(Helper::staticVersions(), "");
    EXPECT_THAT(Load(), Optional(true));
    EXPECT_EQ(DataBase::Get<Locale>("Open")->en, "Open");
    EXPECT_FALSE(DataBase::Get<Locale>("Old"));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "0");
    // The versions are kept as compact JSON, with their order and the quotes around "3" intact.
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":2,"Locale":"3","Unknown":1})");
}

TEST_F(HelperTest, SaysWhichNamedTableIsMissingAndGoesOn)
{
    assets.Write("text/statics/versions.json", R"({"Locale": 2, "RemoteConfig": 1})");
    assets.Write("text/statics/RemoteConfig_1.json", R"([{"key": "text"}, {"key": "IS_ON", "value": "1"}])");

    // One absent table is logged but does not turn the result to false, and the table named after
    // it is still read.
    EXPECT_THAT(Load(), Optional(true));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Helper.Load] The versions file names the table Locale, but there is no "
                                          "text/statics/Locale_2."));
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");
}

TEST_F(HelperTest, FailsWithoutAVersionsFile)
{
    // An absent versions file fails without a log entry; the error taken further down belongs to
    // the array written next.
    EXPECT_THAT(Load(), Optional(false));
    EXPECT_EQ(Helper::staticVersions(), "");

    assets.Write("text/statics/versions.json", R"(["Locale"])");
    EXPECT_THAT(Load(), Optional(false));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Helper.Load] text/statics/versions is no JSON object of table versions."));
    EXPECT_TRUE(DataBase::GetKeys<Locale>().empty());
}

TEST_F(HelperTest, MakesParsersByTheirFullNames)
{
    EXPECT_TRUE(dynamic_cast<Quillet::Statics::Parser*>(Helper::CreateParser("Quillet.Statics.Parser").get()));
    EXPECT_FALSE(Helper::CreateParser("Parser"));

    // With no parser, Load logs one error and still answers its listener with false. A null
    // listener is allowed too and adds just the error.
    Helper::Init(nullptr);
    std::optional<bool> result;
    Helper::Load([&result](bool isSuccess) { result = isSuccess; });
    EXPECT_THAT(result, Optional(false));
    EXPECT_EQ(TakeErrors().size(), 1u);
    Helper::Load(nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The parser passes over names it does not know.
    Quillet::Statics::Parser parser;
    parser.ParseStatic("", R"([{"key": "text"}, {"key": "A"}])");
    // Table names are matched by case, so "locale" does not reach the Locale rows.
    parser.ParseStatic("locale", R"([{"key": "text"}, {"key": "A"}])");
    EXPECT_TRUE(DataBase::GetKeys<Locale>().empty());
}
