/*
 * Passes a light tap to the device while the user's option allows it.
 */
#include "game/core/haptic_tap.h"

#include "engine/device/device.h"
#include "game/core/user_options.h"

void HapticTap::Light()
{
    if (UserOptions::EnableHaptic())
        Engine::Device::LightTap();
}
