/*
 * Keeps the two switches as numbers in the preferences, with no copy in memory, so a change counts
 * from the next read.
 */
#include "game/core/user_options.h"

#include "engine/device/prefs.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"

namespace
{

constexpr int kOn = 1;
constexpr int kOff = 0;

bool IsOn(std::string_view key)
{
    // A switch that was never stored reads as on; a stored number other than 1 reads as off.
    return Engine::Prefs::GetInt(key, kOn) == kOn;
}

} // namespace

bool UserOptions::EnableSound()
{
    return IsOn(KEY_SOUND);
}

void UserOptions::SetEnableSound(bool enable)
{
    // Stored before the music is started, because PlayBGM reads this switch and would otherwise
    // still find it off.
    Engine::Prefs::SetInt(KEY_SOUND, enable ? kOn : kOff);
    if (const auto sound = SoundManager::Instance())
    {
        if (enable)
            sound->PlayBGM();
        else
            sound->StopBGM();
    }
}

bool UserOptions::EnableHaptic()
{
    return IsOn(KEY_HAPTIC);
}

void UserOptions::SetEnableHaptic(bool enable)
{
    Engine::Prefs::SetInt(KEY_HAPTIC, enable ? kOn : kOff);
}
