#pragma once

#include "engine/routines/routine.h"

#include <functional>

namespace Quillet::Util
{

/// Wait routines for any component to run or to await. Each computes its end time on its first step, not when it is
/// made, and ends on the first step at which its clock and condition allow, the first step included: a duration of 0
/// or less ends at once. The clocks are game time (stands still while the time scale is 0), unscaled time, and real
/// time. The combined waits call their condition at most once a step, and only when the clock leaves the outcome open;
/// without a condition they wait their duration.
class CoroutineUtil
{
public:
    using Predicate = std::function<bool()>;

    // NOLINTBEGIN(readability-identifier-naming): named as the waits that they stand for.
    static constexpr Engine::Wait WaitForEndOfFrame = Engine::EndOfFrame();
    static constexpr Engine::Wait WaitForFixedUpdate = Engine::FixedStep();
    // NOLINTEND(readability-identifier-naming)

    static Engine::Routine WaitForSeconds(double sec);
    static Engine::Routine WaitForSecondsUnscaled(double sec);
    static Engine::Routine WaitForSecondsRealtime(double sec);

    /// Without a predicate both end at once.
    static Engine::Routine WaitUntil(Predicate predicate);
    static Engine::Routine WaitWhile(Predicate predicate);

    static Engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);

    static Engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

    static Engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    static Engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

private:
    enum class Clock
    {
        Game,
        Unscaled,
        Real,
    };

    static Engine::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static Engine::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
    static Engine::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);

    static Engine::Routine WaitOn(Clock clock, double sec);
    static Engine::Routine WaitOnOr(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil);
    static double Read(Clock clock);
};

/// A gate that one routine waits at until other code signals it. One signal lets exactly one waiting routine through
/// and closes behind it; signals do not add up. The waiter must outlive the routines that wait at it.
class CoroutineWaiter
{
public:
    Engine::Routine Wait();
    void Signal() { _isWait = false; }

private:
    bool _isWait = true;
};

} // namespace Quillet::Util
