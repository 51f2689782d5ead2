#pragma once

#include "engine/device/sound_output.h"

#include <functional>
#include <memory>

namespace Platform
{

/// The sound card's mixer with no card behind it: time passes for it only as its sound is recorded.
class SoundLoopback
{
public:
    static constexpr int kRate = 44100;

    SoundLoopback();

    Engine::SoundOutput& Output() { return *_output; }
    /// The next `frames` of the mix, left and right in turn, from -1 to 1.
    std::vector<float> Record(int frames);

private:
    std::unique_ptr<Engine::SoundOutput> _output;
    std::function<void(float* to, int frames)> _render;
};

} // namespace Platform
