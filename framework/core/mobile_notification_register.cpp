#include "framework/core/mobile_notification_register.h"

#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"

namespace Quillet::Core
{

std::vector<MobileNotificationRegister::NotificationMessage>& MobileNotificationRegister::notificationMessageList()
{
    static std::vector<NotificationMessage> queued;
    return queued;
}

bool MobileNotificationRegister::isInitialized()
{
    return true;
}

void MobileNotificationRegister::Initilize() {}

void MobileNotificationRegister::RegistMobileNotification()
{
    Sdk::LocalNotifications* notifications = Sdk::Services::Current().notifications;
    if (!notifications)
        return;
    notifications->CancelAll();
    for (const NotificationMessage& message : notificationMessageList())
        notifications->Schedule(message.title, message.msg, message.tm);
}

} // namespace Quillet::Core
