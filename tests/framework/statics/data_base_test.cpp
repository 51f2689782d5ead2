/*
 * Feeds small JSON tables to the static row store and reads them back by id, by key and as lists.
 * A table is an array whose first object is a header, and its property names decide which columns
 * are indexed for the rows after it. The store is shared static state kept apart by row type, so
 * the tests count on it being empty when they begin. Errors gather in the log until TakeErrors
 * hands them over.
 */
#include "framework/statics/data_base.h"
#include "framework/statics/locale.h"
#include "framework/statics/remote_config.h"
#include "tests/support/world_test.h"

using Quillet::Statics::DataBase;
using Quillet::Statics::Locale;
using Quillet::Statics::RemoteConfig;
using testing::ElementsAre;

namespace
{

/// The store logs through the world's log, and a test fails on an error it did not expect.
using DataBaseTest = WorldTest;

std::vector<std::string> KeysOf(const std::vector<std::shared_ptr<const Locale>>& rows)
{
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows)
        keys.push_back(row->key);
    return keys;
}

} // namespace

TEST_F(DataBaseTest, FindsRowsByIdAndByKeyAndTheLaterDuplicateWins)
{
    EXPECT_FALSE(DataBase::Get<Locale>("Sell_Coffee"));
    // The rows after the header each try one rule. The bare string is passed over, id 0 and id "x"
    // leave their rows reachable by key alone, and the empty key leaves its row reachable by id
    // alone. The last row repeats both id 1 and its key, so it must replace the first in both
    // indices.
    DataBase::Parse<Locale>(R"([
        {"id": "number", "key": "text", "en": "text"},
        {"id": 1, "key": "Sell_Coffee", "en": "Sell"},
        {"id": 2, "key": "Clean_Table", "en": "Clean"},
        "not a row",
        {"id": 0, "key": "Free", "en": "FREE"},
        {"id": "x", "key": "Max", "en": "MAX"},
        {"id": 3, "key": "", "en": "by id alone"},
        {"id": 1, "key": "Sell_Coffee", "en": "Sell coffee"}
    ])");

    EXPECT_EQ(DataBase::Get<Locale>("Sell_Coffee")->en, "Sell coffee");
    EXPECT_EQ(DataBase::Get<Locale>(1)->en, "Sell coffee");
    EXPECT_EQ(DataBase::Get<Locale>(2)->key, "Clean_Table");
    EXPECT_EQ(DataBase::Get<Locale>("Free")->en, "FREE");
    EXPECT_EQ(DataBase::Get<Locale>(3)->en, "by id alone");
    EXPECT_FALSE(DataBase::Get<Locale>(0));
    EXPECT_FALSE(DataBase::Get<Locale>(4));
    // Locale has a row under this key, but a lookup searches the rows of the type it is given.
    EXPECT_FALSE(DataBase::Get<RemoteConfig>("Free"));

    // A replaced row keeps its place.
    EXPECT_THAT(DataBase::GetIds<Locale>(), ElementsAre(1, 2, 3));
    EXPECT_THAT(DataBase::GetKeys<Locale>(), ElementsAre("Sell_Coffee", "Clean_Table", "Free", "Max"));
    // The count is that of the id index: 3, although four keys are known.
    EXPECT_EQ(DataBase::GetCount<Locale>(), 3);
    EXPECT_THAT(KeysOf(DataBase::GetValues<Locale>(DataBase::TYPE_BY::ID)),
                ElementsAre("Sell_Coffee", "Clean_Table", ""));
    EXPECT_THAT(KeysOf(DataBase::GetValuesToList<Locale>(DataBase::TYPE_BY::KEY)),
                ElementsAre("Sell_Coffee", "Clean_Table", "Free", "Max"));
    // A selector of 2 gives an empty list and does not fall back to the ids or the keys.
    EXPECT_TRUE(DataBase::GetValues<Locale>(static_cast<DataBase::TYPE_BY>(2)).empty());
}

TEST_F(DataBaseTest, IndexesOnlyWhatTheHeaderNamesAndAddsToEarlierTables)
{
    // The row carries id 4, but the header has no id column, so the row is indexed by key alone
    // and the count stays 0.
    DataBase::Parse<RemoteConfig>(R"([{"key": "text", "value": "text"}, {"id": 4, "key": "IS_ON", "value": "1"}])");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");
    EXPECT_FALSE(DataBase::Get<RemoteConfig>(4));
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
    EXPECT_TRUE(DataBase::GetIds<RemoteConfig>().empty());

    DataBase::Parse<RemoteConfig>(R"([{"key": "text"}, {"key": "IS_INTERVAL", "value": "30"}])");
    EXPECT_THAT(DataBase::GetKeys<RemoteConfig>(), ElementsAre("IS_ON", "IS_INTERVAL"));

    // Without a key column in the header the row cannot be found by its key, even though it has
    // one.
    DataBase::Parse<RemoteConfig>(R"([{"value": "text"}, {"key": "IS_START_LV", "value": "2"}])");
    EXPECT_FALSE(DataBase::Get<RemoteConfig>("IS_START_LV"));
    EXPECT_TRUE(DataBase::GetValues<Locale>(DataBase::TYPE_BY::KEY).empty());
}

TEST_F(DataBaseTest, SaysWhenATableHasNoRows)
{
    // Empty text is passed over silently, unlike the five tables below, which each log one error:
    // a header alone, an empty array, an object, broken JSON and a null.
    DataBase::Parse<Locale>("");
    EXPECT_THAT(TakeErrors(), ElementsAre());
    for (const std::string_view table : {R"([{"key": "text"}])", "[]", R"({"key": "Max"})", "[{]", "null"})
        DataBase::Parse<Locale>(table);
    EXPECT_THAT(TakeErrors(), ElementsAre("Static - Locale이 비어있습니다.", "Static - Locale이 비어있습니다.",
                                          "Static - Locale이 비어있습니다.", "Static - Locale이 비어있습니다.",
                                          "Static - Locale이 비어있습니다."));

    DataBase::Parse<Locale>(R"([{"key": "text"}, {"key": "Max", "en": "MAX"}])");
    EXPECT_EQ(DataBase::GetKeys<Locale>().size(), 1u);
    // Parsing rows does not mark the store as initialized; that takes the separate call.
    EXPECT_FALSE(DataBase::Initialized());
    DataBase::SetInitialized();
    EXPECT_TRUE(DataBase::Initialized());
}
