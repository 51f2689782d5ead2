#pragma once

#include "engine/device/wall_clock.h"

#include <string>

namespace Quillet::Sdk
{

/// The device's local notifications.
class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;

    /// Everything that the game has shown or scheduled.
    virtual void CancelAll() = 0;
    /// On the game's one channel, at a local time.
    virtual void Schedule(const std::string& title, const std::string& text, Engine::LocalTime when) = 0;
};

} // namespace Quillet::Sdk
