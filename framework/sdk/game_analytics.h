#pragma once

#include "engine/core/event.h"

namespace Quillet::Sdk
{

/// The game analytics service, as far as the start needs it: it tells when its remote configuration has changed.
class GameAnalytics
{
public:
    virtual ~GameAnalytics() = default;

    /// Raised on the main thread.
    virtual Engine::Event<>& RemoteConfigsUpdated() = 0;
};

} // namespace Quillet::Sdk
