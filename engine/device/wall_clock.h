#pragma once

#include <chrono>

namespace Engine
{

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The date and time that the device shows. The player can set it, so it may jump either way.
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual LocalTime Now() const = 0;
};

/// A clock that moves only when it is told to, for runs that must come out the same every time.
class ManualClock final : public WallClock
{
public:
    explicit ManualClock(LocalTime start) : _start(start) {}

    LocalTime Now() const override { return _start + std::chrono::round<LocalTime::duration>(_passed); }
    void Advance(double seconds) { _passed += std::chrono::duration<double>(seconds); }

private:
    LocalTime _start;
    std::chrono::duration<double> _passed{};
};

} // namespace Engine
