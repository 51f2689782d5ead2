/*
 * Finds a haptic device through SDL and wraps it in an object that plays one short, weak rumble.
 */
#include "platform/window/vibrator.h"

#include <SDL.h>

namespace Platform
{
namespace
{

constexpr float kTapStrength = 0.3f;
constexpr uint32_t kTapMilliseconds = 15;

using HapticDevice = std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)>;

class Vibrator final : public Engine::Haptics
{
public:
    explicit Vibrator(HapticDevice device) : _device(std::move(device)) {}

    void LightTap() override { SDL_HapticRumblePlay(_device.get(), kTapStrength, kTapMilliseconds); }

private:
    HapticDevice _device;
};

} // namespace

std::unique_ptr<Engine::Haptics> OpenVibrator()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    // A device that opens but cannot rumble is closed by its deleter before the next is tried. An
    // error in counting gives a negative number, so the loop does not run.
    for (int index = 0; index < SDL_NumHaptics(); ++index)
        if (HapticDevice device(SDL_HapticOpen(index), SDL_HapticClose);
            device && SDL_HapticRumbleInit(device.get()) == 0)
            return std::make_unique<Vibrator>(std::move(device));
    return nullptr;
}

} // namespace Platform
