#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <span>

/// Where a queue's places lie along a walking path, the head at its last point and the others behind it, one
/// `spacing` apart. Only straight runs along x or z hold places; a diagonal run is walked but never queued on.
namespace QueuePath
{

struct Place
{
    Engine::Vec3 position;
    /// The place lies on the run from point `segment - 1` to point `segment`.
    int segment = 0;
};

/// Place `place` (0 is the head) on `path`, or nothing when the path is too short to hold it.
std::optional<Place> Find(std::span<const Engine::Vec3> path, int place, float spacing);

/// Where a visitor that last reached point `reached` should walk now to get to place `place`: the place itself
/// once it is on the run ahead, else the next point of the path. It stays at `own` when the queue reaches past the
/// path's start.
Engine::Vec3 Target(std::span<const Engine::Vec3> path, int place, float spacing, int reached, Engine::Vec3 own);

} // namespace QueuePath
