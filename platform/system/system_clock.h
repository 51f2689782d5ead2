#pragma once

#include "engine/device/wall_clock.h"

namespace Platform
{

/// The machine's own date and time, in its time zone.
class SystemClock final : public Engine::WallClock
{
public:
    Engine::LocalTime Now() const override;
};

} // namespace Platform
