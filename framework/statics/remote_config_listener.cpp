#include "framework/statics/remote_config_listener.h"

#include "engine/core/log.h"
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"

#include <nlohmann/json.hpp>

namespace Quillet::Statics
{

namespace
{

/// The store hands out shared records that nobody may change; the refresh is the one writer of their values.
RemoteConfig* Editable(std::string_view key)
{
    return const_cast<RemoteConfig*>(DataBase::Get<RemoteConfig>(key).get());
}

/// A member's text: a text as it stands, anything else as JSON.
std::string TextOf(const Engine::Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void RemoteConfigListener::OnRemoteConfigsUpdated(const RemoteConfigSource& source)
{
    Engine::Log::Info("[RemoteConfigListener] The remote configuration was updated.");

    const Engine::Json all = Engine::Json::parse(source.GetRemoteConfigsContentAsString(), nullptr, false);
    if (all.is_object())
        for (const auto& [key, value] : all.items())
            if (RemoteConfig* config = Editable(key))
            {
                config->value = TextOf(value);
                Engine::Log::Info("[RemoteConfigListener] {} = {}", key, config->value);
            }

    for (const std::string& key : DataBase::GetKeys<RemoteConfig>())
        if (const std::optional<std::string> value = source.GetRemoteConfigsValueAsString(key))
            if (RemoteConfig* config = Editable(key))
            {
                Engine::Log::Info("[RemoteConfigListener] {} = {}", key, *value);
                config->value = *value;
            }
}

} // namespace Quillet::Statics
