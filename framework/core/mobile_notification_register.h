#pragma once

#include "engine/device/wall_clock.h"

#include <string>
#include <vector>

namespace Quillet::Core
{

/// The local notifications that the game queues before the start reaches them; the start then schedules them all.
class MobileNotificationRegister
{
public:
    struct NotificationMessage
    {
        std::string title;
        std::string msg;
        /// Local time.
        Engine::LocalTime tm;
    };

    /// Callers add to it; nothing takes from it.
    static std::vector<NotificationMessage>& notificationMessageList();
    /// True from the start.
    static bool isInitialized();

    /// Nothing to do on this platform.
    static void Initilize();
    /// Cancels what the game has shown or scheduled, then schedules every queued message.
    static void RegistMobileNotification();
};

} // namespace Quillet::Core
