#include "game/core/yielders.h"

#include <algorithm>
#include <deque>

namespace
{

struct TimedWait
{
    float seconds;
    Engine::Wait wait;
};

std::deque<TimedWait>& Waits()
{
    static std::deque<TimedWait> waits;
    return waits;
}

} // namespace

const Engine::Wait& Yielders::WaitForSeconds(float seconds)
{
    std::deque<TimedWait>& waits = Waits();
    const auto found = std::ranges::find(waits, seconds, &TimedWait::seconds);
    if (found != waits.end())
        return found->wait;
    // A deque, so that a wait handed out earlier stays where it is when the cache grows.
    return waits.emplace_back(TimedWait{seconds, Engine::Seconds(seconds)}).wait;
}

const Engine::Wait& Yielders::WaitForEndOfFrame()
{
    static const Engine::Wait wait = Engine::EndOfFrame();
    return wait;
}

const Engine::Wait& Yielders::WaitForFixedUpdate()
{
    static const Engine::Wait wait = Engine::FixedStep();
    return wait;
}
