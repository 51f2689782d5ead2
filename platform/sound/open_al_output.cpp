#include "platform/sound/open_al_output.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{
namespace
{

/// Radians from straight ahead at which a sound is wholly in one speaker.
constexpr float kWidestAngle = std::numbers::pi_v<float> / 3;

ALint Query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Apply(ALuint source, const Engine::VoiceMix& mix)
{
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loops);
    // OpenAL's listener has +X on the right and looks along -Z.
    const float angle = std::clamp(mix.pan, -1.0f, 1.0f) * kWidestAngle;
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void SetBuffer(ALuint source, ALuint buffer)
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

} // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(ALCdevice* device, std::span<const ALCint> format)
{
    if (!device)
        return nullptr;
    // The limiter keeps a heap of effects from clipping. Filters for headphones would colour the flat sounds.
    std::vector<ALCint> attributes(format.begin(), format.end());
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});

    auto output = std::make_unique<OpenAlOutput>();
    output->_device.reset(device);
    output->_context.reset(alcCreateContext(device, attributes.data()));
    return output->MakeSources() ? std::move(output) : nullptr;
}

OpenAlOutput::~OpenAlOutput()
{
    if (_sources.front() != 0)
        alDeleteSources(kVoices, _sources.data());
}

OpenAlOutput::BufferId OpenAlOutput::Load(const Engine::SoundSamples& samples)
{
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
    return buffer;
}

void OpenAlOutput::Unload(BufferId buffer)
{
    for (const ALuint source : _sources)
        if (static_cast<BufferId>(Query(source, AL_BUFFER)) == buffer)
            SetBuffer(source, AL_NONE);
    alDeleteBuffers(1, &buffer);
}

void OpenAlOutput::Start(int voice, BufferId buffer, const Engine::VoiceMix& mix)
{
    const ALuint source = _sources.at(voice);
    SetBuffer(source, buffer);
    Apply(source, mix);
    alSourcePlay(source);
}

void OpenAlOutput::Adjust(int voice, const Engine::VoiceMix& mix)
{
    const ALuint source = _sources.at(voice);
    Apply(source, mix);
    if (mix.isHeld)
        alSourcePause(source);
    else if (Query(source, AL_SOURCE_STATE) == AL_PAUSED)
        alSourcePlay(source);
}

// Stopping in the middle of a wave clicks, but a change of gain is smoothed: so the voice runs out in silence.
void OpenAlOutput::Stop(int voice)
{
    const ALuint source = _sources.at(voice);
    alSourcef(source, AL_GAIN, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    if (Query(source, AL_SOURCE_STATE) == AL_PAUSED)
        alSourceStop(source);
}

bool OpenAlOutput::MakeSources()
{
    if (!_context || !alcMakeContextCurrent(_context.get()))
        return false;
    alGenSources(kVoices, _sources.data());
    if (alGetError() != AL_NO_ERROR)
        return false;
    // The engine has already worked distance into the gain.
    alDistanceModel(AL_NONE);
    for (const ALuint source : _sources)
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return true;
}

void OpenAlOutput::Closer::operator()(ALCdevice* device) const
{
    alcCloseDevice(device);
}

void OpenAlOutput::Closer::operator()(ALCcontext* context) const
{
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace Platform
