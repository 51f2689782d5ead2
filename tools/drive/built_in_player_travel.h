#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace Drive
{

/// The way to the next cafe once this one is finished, as a person takes it: the map button, the cafe on the world
/// map, and its popup's enter button. Each look gives the next point to tap, once the screen has settled.
class Travel
{
public:
    /// Seconds a button must have shown, in one place, before it is tapped: the curtain takes taps while it moves.
    static constexpr double kSettleSeconds = 1;

    /// Whether a cafe after the current one is still to be played.
    static bool IsNextStageWaiting();
    /// The screen point to tap now on the way to stage `StageIndex() + 1`, pixels from the top left; none while the
    /// screen is still moving.
    std::optional<Engine::Vec2> NextTap();

private:
    std::optional<Engine::Vec2> Settled(std::optional<Engine::Vec2> point);

    std::optional<Engine::Vec2> _seen;
    double _seenSince = 0;
};

} // namespace Drive
