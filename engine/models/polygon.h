#pragma once

#include "engine/math/vector.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

/// Points closer than this many metres count as one.
inline constexpr float kSamePlace = 1e-5f;

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Positive for corners that run anticlockwise.
float SignedArea(std::span<const Vec2> corners);

bool CrossesItself(std::span<const Vec2> corners);

/// Fills an anticlockwise polygon, which may be hollow in places and may repeat a corner. Gives indices of corners.
std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> corners);

} // namespace Engine
