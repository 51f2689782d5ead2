/*
 * Applies a remote configuration to RemoteConfig rows that a table has already supplied. The
 * listener draws on two parts of its source, one JSON text with many values and a lookup for
 * single keys, and writes what it finds over the stored values.
 */
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"
#include "framework/statics/remote_config_listener.h"
#include "framework/ui/collection_extensions.h"
#include "tests/support/world_test.h"

#include <map>

using Quillet::Statics::DataBase;
using Quillet::Statics::RemoteConfig;

namespace
{

class RemoteSource final : public Quillet::Statics::RemoteConfigSource
{
public:
    std::string content;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;

    std::string GetRemoteConfigsContentAsString() const override { return content; }
    std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

using RemoteConfigListenerTest = WorldTest;

std::string ValueOf(std::string_view key)
{
    // The key must be in the table, as the row is dereferenced unchecked.
    return DataBase::Get<RemoteConfig>(key)->value;
}

} // namespace

TEST_F(RemoteConfigListenerTest, ChangesOnlyTheValuesThatTheTableHas)
{
    DataBase::Parse<RemoteConfig>(R"([{"key": "text"}, {"key": "IS_ON", "value": "0"},
        {"key": "IS_INTERVAL", "value": "60"}, {"key": "IS_N_SECSHOW", "value": "60;2"}])");

    RemoteSource source;
    // IS_INTERVAL is a JSON number and ends up as the text "45". NEW_KEY has no row and must not
    // gain one. IS_ON is also among the single values below, where "2" has to win over "1".
    source.content = R"({"IS_ON": "1", "IS_INTERVAL": 45, "NEW_KEY": "7"})";
    source.values = {{"IS_N_SECSHOW", "30;1"}, {"IS_ON", "2"}};
    Quillet::Statics::RemoteConfigListener::OnRemoteConfigsUpdated(source);

    EXPECT_EQ(ValueOf("IS_ON"), "2") << "a value of its own outranks the whole configuration";
    EXPECT_EQ(ValueOf("IS_INTERVAL"), "45");
    EXPECT_EQ(ValueOf("IS_N_SECSHOW"), "30;1");
    EXPECT_FALSE(DataBase::Get<RemoteConfig>("NEW_KEY"));
    EXPECT_EQ(Quillet::Util::CollectionExtensions::IntValue(ValueOf("IS_INTERVAL"), 0), 45);

    // Text that does not parse leaves the earlier values in place.
    source.content = "not json";
    source.values.clear();
    Quillet::Statics::RemoteConfigListener::OnRemoteConfigsUpdated(source);
    EXPECT_EQ(ValueOf("IS_ON"), "2");
}
