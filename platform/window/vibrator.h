#pragma once

#include "engine/device/haptics.h"

#include <memory>

namespace Platform
{

/// The first device that can rumble, or null. It must go before the `Window` does.
std::unique_ptr<Engine::Haptics> OpenVibrator();

} // namespace Platform
