#pragma once

#include "engine/device/sound_output.h"

#include <AL/alc.h>

#include <array>
#include <memory>
#include <span>

namespace Platform
{

/// Plays through OpenAL Soft. Its context is the process's current one, so one of these exists at a time.
class OpenAlOutput final : public Engine::SoundOutput
{
public:
    /// Takes over `device`, and adds `format` to the context's attributes. Null if the device is null or of no use.
    static std::unique_ptr<OpenAlOutput> Open(ALCdevice* device, std::span<const ALCint> format = {});
    ~OpenAlOutput() override;

    BufferId Load(const Engine::SoundSamples& samples) override;
    void Unload(BufferId buffer) override;

    void Start(int voice, BufferId buffer, const Engine::VoiceMix& mix) override;
    void Adjust(int voice, const Engine::VoiceMix& mix) override;
    void Stop(int voice) override;

private:
    struct Closer
    {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    bool MakeSources();

    std::unique_ptr<ALCdevice, Closer> _device;
    std::unique_ptr<ALCcontext, Closer> _context;
    std::array<ALCuint, kVoices> _sources{};
};

} // namespace Platform
