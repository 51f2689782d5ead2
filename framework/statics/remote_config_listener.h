#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Statics
{

/// What the game analytics service offers of its remote configuration.
class RemoteConfigSource
{
public:
    virtual ~RemoteConfigSource() = default;

    /// The whole configuration as JSON text.
    virtual std::string GetRemoteConfigsContentAsString() const = 0;
    /// Empty when the service has no value for the key.
    virtual std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const = 0;
};

/// Lays the remote configuration over the `RemoteConfig` table. Only keys that the table has are taken.
class RemoteConfigListener
{
public:
    /// For when the service reports that its configuration was updated.
    static void OnRemoteConfigsUpdated(const RemoteConfigSource& source);
};

} // namespace Quillet::Statics
