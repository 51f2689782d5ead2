#pragma once

#include "engine/assets/data_node.h"

#include <string_view>

namespace Drive
{

class Arguments;
class Run;

/// What the built-in player plays for.
struct PlayGoal
{
    enum class Kind
    {
        /// The guide's step `count` reached.
        Guide,
        /// `count` more builds, grades, levels or hires.
        Purchases,
        /// This cafe at 100 %.
        Stage,
        /// Every cafe at 100 %, ending in the last.
        All,
    };

    /// Seconds of game time that the player plays at most when the command names no limit.
    static constexpr double kDefaultLimitSeconds = 3600;

    Kind kind = Kind::Stage;
    int count = 0;
    bool watchesAds = false;
    double limitSeconds = kDefaultLimitSeconds;

    /// Reads "GOAL [ads] [limit=S]"; throws on anything else.
    static PlayGoal Read(Arguments& arguments);
};

/// Plays the game as a person would, only by the joystick and taps, until `goal` is met or its time is up. The
/// answer is the state, with the purchases made and the longest wait between two of them; at the limit it is not
/// ok.
Engine::Json Play(Run& run, const PlayGoal& goal);

} // namespace Drive
