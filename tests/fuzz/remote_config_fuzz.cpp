// The remote configuration as any file or service may send it, laid over the game's own table and read as the ad
// pacing reads it. The table keeps its keys, and every value reads as a number or as its fallback.
#include "engine/assets/data_node.h"
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"
#include "framework/statics/remote_config_listener.h"
#include "framework/ui/collection_extensions.h"
#include "tests/fuzz/fuzz_world.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr std::string_view kTable = R"([
 {"key": "remote key", "value": "text, read as a number"},
 {"key": "IS_ON", "value": "0"},
 {"key": "IS_START_LV", "value": "2"},
 {"key": "IS_INTERVAL", "value": "60"},
 {"key": "IS_N_SECSHOW", "value": "180;3"},
 {"key": "INAPP_REVIEW_APPEAR_LEVEL", "value": "3"}
])";

/// As the stand-in service answers: from a JSON object, or from nothing when the text is none.
class Source final : public Quillet::Statics::RemoteConfigSource
{
public:
    explicit Source(std::string_view text) : _all(Engine::Json::parse(text, nullptr, false))
    {
        if (!_all.is_object())
            _all = Engine::Json::object();
    }

    std::string GetRemoteConfigsContentAsString() const override
    {
        return _all.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    }

    std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override
    {
        const auto found = _all.find(key);
        if (found == _all.end())
            return std::nullopt;
        return found->is_string() ? found->get<std::string>()
                                  : found->dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    }

private:
    Engine::Json _all;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quillet::Statics;
    static const FuzzWorld world;
    static const bool parsed = [] {
        DataBase::Parse<RemoteConfig>(kTable);
        return true;
    }();
    (void)parsed;

    RemoteConfigListener::OnRemoteConfigsUpdated(Source(std::string_view(reinterpret_cast<const char*>(data), size)));

    if (DataBase::GetKeys<RemoteConfig>().size() != 5)
    {
        std::fprintf(stderr, "the remote configuration changed the table's keys\n");
        std::abort();
    }
    for (const std::string& key : DataBase::GetKeys<RemoteConfig>())
    {
        const std::string value = DataBase::Get<RemoteConfig>(key)->value;
        Quillet::Util::CollectionExtensions::IntValue(value, 0);
        const size_t split = value.find(';');
        if (split != std::string::npos)
        {
            Quillet::Util::CollectionExtensions::IntValue(std::string_view(value).substr(0, split), 0);
            Quillet::Util::CollectionExtensions::IntValue(std::string_view(value).substr(split + 1), 0);
        }
    }
    return 0;
}
