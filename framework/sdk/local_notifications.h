#pragma once

#include "engine/device/wall_clock.h"

#include <string>
#include <string_view>

namespace Quillet::Sdk
{

/// The device's local notifications.
class LocalNotifications
{
public:
    /// On the platform's scale.
    enum class Importance
    {
        None = 0,
        Low = 2,
        Default = 3,
        High = 4,
    };

    struct Channel
    {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification
    {
        std::string title;
        std::string text;
        /// Local time.
        Engine::LocalTime fireTime;
    };

    virtual ~LocalNotifications() = default;

    /// Registering a channel that is there already changes nothing.
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    /// Everything that the game has shown or scheduled.
    virtual void CancelAll() = 0;
    virtual void SendNotification(const Notification& notification, std::string_view channelId) = 0;
};

} // namespace Quillet::Sdk
