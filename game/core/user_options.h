#pragma once

#include <string_view>

/// The player's sound and haptic switches, read from the preferences on every use.
class UserOptions
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the names the settings screen knows them by
    static constexpr std::string_view KEY_SOUND = "uo_sd";
    static constexpr std::string_view KEY_HAPTIC = "uo_ht";
    // NOLINTEND(readability-identifier-naming)

    static bool EnableSound();
    /// Also starts or stops the music.
    static void SetEnableSound(bool enable);
    static bool EnableHaptic();
    static void SetEnableHaptic(bool enable);
};
