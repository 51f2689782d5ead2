#pragma once

#include "engine/routines/waits.h"

/// The timed waits of the game's routines, one per duration, so that a routine's tick allocates nothing.
class Yielders
{
public:
    /// The same wait for the same number of seconds of game time, compared exactly.
    static const Engine::Wait& WaitForSeconds(float seconds);
    static const Engine::Wait& WaitForEndOfFrame();
    static const Engine::Wait& WaitForFixedUpdate();
};
