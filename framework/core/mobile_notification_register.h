#pragma once

#include "engine/device/wall_clock.h"

#include <string>
#include <vector>

namespace Quillet::Core
{

/// The local notifications that the game queues before the start reaches them; the start then schedules them all,
/// on the game's one channel.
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
    /// Cancels what the game has shown or scheduled, then schedules every queued message in queue order.
    static void RegistMobileNotification();
    static void CancelAllNotifications();
    /// The first run of a development build moves the time to a minute from now.
    static void RegistNotification_Device(const std::string& title, const std::string& msg, Engine::LocalTime time);
    static void RegistNotification_Android(const std::string& title, const std::string& msg, Engine::LocalTime time);
    static bool IsGranted();
    static std::string GetRequestInfo();
};

} // namespace Quillet::Core
