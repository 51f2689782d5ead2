#pragma once

#include "engine/device/system_language.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

/// The texts of the two reminders that every start of the game schedules, in the device's language.
class LocalPushMsg
{
public:
    static constexpr size_t kMessageCount = 17;
    static constexpr int kFirstDueHours = 3;
    static constexpr int kSecondDueHours = 12;

    struct Message
    {
        std::string_view title;
        std::string_view body;
    };

    /// The table of `language`; a language without one of its own reads English.
    static std::span<const Message, kMessageCount> MessagesOf(Engine::SystemLanguage language);

    /// Queues two different reminders, due 3 and 12 hours from now by the local clock, for the framework's start to
    /// schedule. Runs once a start, before the first scene.
    static void RegistMobileNotifications();
};
