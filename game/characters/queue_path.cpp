/*
 * Measures queue places backwards from the path's last point, run by run, and steers a visitor to
 * its place corner by corner.
 */
#include "game/characters/queue_path.h"

#include "game/core/my_math.h"

#include <cmath>

using namespace Engine;

namespace QueuePath
{

namespace
{

/// A place `distance` behind `head` along one axis, going back towards `tail`; nothing when it lies past `tail`.
std::optional<Vec3> Behind(Vec3 tail, Vec3 head, int axis, float distance)
{
    Vec3 candidate = head;
    if (tail[axis] < head[axis])
    {
        candidate[axis] -= distance;
        // Strict, so a place exactly on the tail is left to the next run, where it is the head at
        // distance 0.
        return candidate[axis] > tail[axis] ? std::optional(candidate) : std::nullopt;
    }
    candidate[axis] += distance;
    return candidate[axis] < tail[axis] ? std::optional(candidate) : std::nullopt;
}

} // namespace

std::optional<Place> Find(std::span<const Vec3> path, int place, float spacing)
{
    const int count = static_cast<int>(path.size());
    int left = place;
    for (int segment = count - 1; segment >= 1; --segment)
    {
        const Vec3 tail = path[segment - 1];
        const Vec3 head = path[segment];
        int axis = 0;
        if (MyMath::Math::RoundToInt(tail.x - head.x) == 0)
            axis = 2;
        else if (MyMath::Math::RoundToInt(tail.z - head.z) == 0)
            axis = 0;
        else
            continue; // a diagonal run holds no places

        if (const auto found = Behind(tail, head, axis, static_cast<float>(left) * spacing))
            return Place{*found, segment};
        // With spacing 1 and points (0,0,0), (0,0,3), (2,0,3), place 3 overshoots the last run of
        // length 2, leaving 1, and lands at (0,0,2). Spacing must be above zero.
        left -= MyMath::Math::FloorToInt(std::abs(head[axis] - tail[axis]) / spacing);
    }
    return std::nullopt;
}

Vec3 Target(std::span<const Vec3> path, int place, float spacing, int reached, Vec3 own)
{
    const int count = static_cast<int>(path.size());
    if (count - 1 < 1 || place < 0)
        return own;
    const auto found = Find(path, place, spacing);
    if (!found)
        return own;
    if (found->segment <= reached + 1)
        return found->position;
    // Walking straight to a place further on would cut the corner. The index is in range, being
    // below found->segment, as long as reached is at least -1.
    return path[reached + 1];
}

} // namespace QueuePath
