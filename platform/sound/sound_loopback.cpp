/*
 * Opens an OpenAL loopback device and renders its mix into memory on request, at a fixed rate in
 * stereo floats.
 */
#include "platform/sound/sound_loopback.h"

#include "engine/core/error.h"
#include "platform/sound/open_al_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Platform
{

SoundLoopback::SoundLoopback()
{
    // Carries no closing zero, because OpenAlOutput::Open appends its own attributes and then the
    // terminator.
    const std::array<ALCint, 6> format{ALC_FREQUENCY,        kRate,         ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    _output = OpenAlOutput::Open(device, format);
    if (!_output)
        throw Engine::Error("OpenAL has no loopback device");
    // The captured device belongs to `_output`, so rendering is valid only while that lives.
    _render = [device](float* to, int frames) { alcRenderSamplesSOFT(device, to, frames); };
}

std::vector<float> SoundLoopback::Record(int frames)
{
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    _render(mix.data(), frames);
    return mix;
}

} // namespace Platform
