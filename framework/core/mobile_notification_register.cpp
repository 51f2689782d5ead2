/*
 * Keeps a queue of notification messages and hands them to the device's notification service in
 * one pass. `RegistMobileNotification` clears what the device holds, then sends each message
 * through the device step, which may change its time, to the Android step, which talks to the
 * service. Messages must be queued before that pass; one added later waits for the next call.
 * Without a service the same path runs and only logs.
 */
#include "framework/core/mobile_notification_register.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "framework/core/build_setting.h"
#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"

#include <fmt/chrono.h>

#include <chrono>

namespace Quillet::Core
{
namespace
{

using Sdk::LocalNotifications;

constexpr std::string_view kChannelId = "game_channel0";
constexpr std::string_view kPushTestKey = "PUSH_TEST";

LocalNotifications* Notifications()
{
    // Null on a device without the service, so each caller checks it.
    return Sdk::Services::Current().notifications;
}

/// The device's usual way of writing a date and time.
std::string DateText(Engine::LocalTime time)
{
    // Cut to whole seconds, which is all the text shows. The local count is relabelled as system
    // time without a zone conversion, so the digits printed are those of the local clock.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    return fmt::format("{:%x %X}", std::chrono::sys_seconds(seconds));
}

} // namespace

std::vector<MobileNotificationRegister::NotificationMessage>& MobileNotificationRegister::notificationMessageList()
{
    // Never freed, as a world that ends as the process does forgets the queue after the statics made later are gone.
    static auto& queued = *new std::vector<NotificationMessage>();
    // Empties the queue between runs, so one run's messages are not scheduled again by the next.
    static const Engine::RunState forgetQueue([] { queued.clear(); });
    return queued;
}

bool MobileNotificationRegister::isInitialized()
{
    // There is no setup to wait for, so callers may go ahead at once.
    return true;
}

void MobileNotificationRegister::Initilize() {}

void MobileNotificationRegister::RegistMobileNotification()
{
    // The queue keeps its messages after a pass, so a second call would schedule each of them
    // twice if the earlier ones were not cancelled first.
    CancelAllNotifications();
    for (const NotificationMessage& message : notificationMessageList())
        RegistNotification_Device(message.title, message.msg, message.tm);
    // Set only after the loop: `RegistNotification_Device` reads this key for each message, and
    // setting it sooner would move the first message alone.
    if (BuildTools::BuildSetting::IS_DEV())
        Engine::Prefs::SetInt(kPushTestKey, 1);
}

void MobileNotificationRegister::CancelAllNotifications()
{
    Engine::Log::Info("CancelAllNotifications");
    if (LocalNotifications* notifications = Notifications())
    {
        // Shown and scheduled notifications are cancelled separately, then everything together.
        notifications->CancelAllDisplayed();
        notifications->CancelAllScheduled();
        notifications->CancelAll();
    }
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& msg,
                                                           Engine::LocalTime time)
{
    // Logs the time that was asked for, before a development build may replace it.
    Engine::Log::Info("RegistNotification = {}:{} ({})", title, msg, DateText(time));
    // A development build's first run shows its notifications a minute later, to be seen at once.
    if (BuildTools::BuildSetting::IS_DEV() && Engine::Prefs::GetInt(kPushTestKey) == 0)
        time = Engine::Time::Local() + std::chrono::minutes(1);
    RegistNotification_Android(title, msg, time);
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& msg,
                                                            Engine::LocalTime time)
{
    LocalNotifications* notifications = Notifications();
    if (!notifications)
        return;
    // Android drops a notification whose channel does not exist, so the channel is registered
    // ahead of each send. The id is the same every time, so repeating it adds no second channel.
    notifications->RegisterChannel({.id = std::string(kChannelId),
                                    .name = "Default Channel",
                                    .description = "Generic notifications",
                                    .importance = LocalNotifications::Importance::Default});
    notifications->SendNotification({.title = title, .text = msg, .fireTime = time}, kChannelId);
}

bool MobileNotificationRegister::IsGranted()
{
    // No permission is asked for here; the answer is fixed.
    return true;
}

std::string MobileNotificationRegister::GetRequestInfo()
{
    return "\n RequestAuthorization:";
}

} // namespace Quillet::Core
