#pragma once

#include "engine/device/sound_output.h"

#include <memory>

namespace Platform
{

/// The default sound card, or null if there is none. Standard error is shut while it looks, so call it before other
/// threads have anything to log.
std::unique_ptr<Engine::SoundOutput> OpenSoundCard();

} // namespace Platform
