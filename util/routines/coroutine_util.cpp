/*
 * Provides waits that check a clock, a condition or both once a frame until they may end. The
 * named timed waits are no coroutines themselves: each picks a clock, and for combined waits two
 * flags, and hands back the routine of `WaitOn` or `WaitOnOr`. Predicates are moved along that
 * chain into the routine that calls them, so whatever they capture by reference must live until
 * the wait is over. The gate at the end polls a flag in the same way.
 */
#include "util/routines/coroutine_util.h"

#include "engine/core/time.h"

#include <utility>

namespace Quillet::Util
{

double CoroutineUtil::Read(Clock clock)
{
    switch (clock)
    {
    case Clock::Game: return Engine::Time::Now();
    case Clock::Unscaled: return Engine::Time::UnscaledNow();
    case Clock::Real: return Engine::Time::Real();
    }
    // Reached only by a value outside the enumerators, which then counts as game time.
    return Engine::Time::Now();
}

// Sums of frame times miss a round duration by a rounding error, which must not cost a whole frame.
Engine::Routine CoroutineUtil::WaitOn(Clock clock, double sec)
{
    const double end = Read(clock) + sec;
    // Ends on the first frame at or past the end, not exactly on it: from 10.0, a wait of 0.5 with
    // frames of 0.2 reads 10.2 and 10.4 and ends at 10.6.
    while (Read(clock) + Engine::kTimeTolerance < end)
        co_await Engine::NextFrame();
}

// `isOr` chooses whether time or condition suffices or both are needed; `isUntil` is the predicate
// result that counts as met. When both are needed they must hold in the same step: a condition met
// at 1 s but lost again at 2 s does not end a wait of 2 s.
Engine::Routine CoroutineUtil::WaitOnOr(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil)
{
    const double end = Read(clock) + sec;
    for (;;)
    {
        const bool isUp = Read(clock) + Engine::kTimeTolerance >= end;
        // A missing predicate counts as unmet in the first branch and as met in the second, so
        // either way only `isUp` decides.
        if (isOr ? isUp || (predicate && predicate() == isUntil) : isUp && (!predicate || predicate() == isUntil))
            co_return;
        co_await Engine::NextFrame();
    }
}

Engine::Routine CoroutineUtil::WaitForSeconds(double sec)
{
    return WaitOn(Clock::Game, sec);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaled(double sec)
{
    return WaitOn(Clock::Unscaled, sec);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtime(double sec)
{
    return WaitOn(Clock::Real, sec);
}

Engine::Routine CoroutineUtil::WaitUntil(Predicate predicate)
{
    // Tested before the first suspension, so a condition that already holds costs no frame.
    while (predicate && !predicate())
        co_await Engine::NextFrame();
}

Engine::Routine CoroutineUtil::WaitWhile(Predicate predicate)
{
    while (predicate && predicate())
        co_await Engine::NextFrame();
}

Engine::Routine CoroutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return WaitOnOr(Clock::Game, sec, std::move(predicate), isOr, isUntil);
}

Engine::Routine CoroutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return WaitOnOr(Clock::Unscaled, sec, std::move(predicate), isOr, isUntil);
}

Engine::Routine CoroutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil)
{
    return WaitOnOr(Clock::Real, sec, std::move(predicate), isOr, isUntil);
}

Engine::Routine CoroutineUtil::WaitForSecondsOrUntil(double sec, Predicate predicate)
{
    // Ends when the time is up or the predicate returns true, whichever comes first.
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsAndUntil(double sec, Predicate predicate)
{
    // With 3 s, a predicate that is true from 1 s on ends the wait at 3 s, and one that turns true
    // at 5 s ends it at 5 s.
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsOrWhile(double sec, Predicate predicate)
{
    // The predicate cuts the wait short by returning false.
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, false);
}

Engine::Routine CoroutineUtil::WaitForSecondsAndWhile(double sec, Predicate predicate)
{
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, false);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate)
{
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, false);
}

Engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate)
{
    // The predicate is first called once the duration is up, and the wait then lasts for as long
    // as it returns true.
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, false);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, true);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate)
{
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, false);
}

Engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate)
{
    // Here too the predicate can only lengthen the wait, never shorten it.
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, false);
}

Engine::Routine CoroutineWaiter::Wait()
{
    while (_isWait)
        co_await Engine::NextFrame();
    // Nothing suspends between leaving the loop and closing the gate, so a second routine polling
    // in the same frame finds it closed. A signal given before the wait begins lets it through on
    // its first step.
    _isWait = true;
}

} // namespace Quillet::Util
