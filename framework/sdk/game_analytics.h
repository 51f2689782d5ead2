#pragma once

#include "engine/core/event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Sdk
{

/// The game analytics service, as far as the start needs it: its remote configuration, and when that has changed.
class GameAnalytics
{
public:
    virtual ~GameAnalytics() = default;

    /// Raised on the main thread.
    virtual Engine::Event<>& RemoteConfigsUpdated() = 0;
    /// The whole remote configuration as JSON text.
    virtual std::string GetRemoteConfigsContentAsString() const = 0;
    /// Empty when the service has no value for the key.
    virtual std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const = 0;
};

} // namespace Quillet::Sdk
