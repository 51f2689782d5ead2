#pragma once

#include <cstdint>

namespace Drive
{

class Run;

/// A careless player for a stretch of game time: taps anywhere and on whatever button shows, drags the stick about,
/// swipes, waits, leaves the game and comes back, and looks at the world map. The same seed makes the same moves.
class Roam
{
public:
    explicit Roam(Run& run) : _run(run) {}

    /// Plays on for `seconds` of game time; tells the moves made.
    int64_t For(double seconds, uint32_t seed);

private:
    Run& _run;
};

} // namespace Drive
