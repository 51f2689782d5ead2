/*
 * Tests and triangulates polygons given as rings of corners, the last joining the first. The
 * crossing test and the triangulation both rest on `LeftOf`, whose sign tells on which side of a
 * line a point lies. `Triangulate` cuts ears off a shrinking list of indices, so its triangles
 * refer to the caller's own corners.
 */
#include "engine/models/polygon.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Square metres that are put down to rounding.
constexpr float kNoArea = 1e-8f;

float LeftOf(Vec2 from, Vec2 to, Vec2 point)
{
    return Cross(to - from, point - from);
}

bool Separates(Vec2 from, Vec2 to, Vec2 one, Vec2 other)
{
    // Opposite sides give factors of opposite sign. A point on the line gives 0, so edges that
    // merely touch or share a corner do not cross.
    return LeftOf(from, to, one) * LeftOf(from, to, other) < -kNoArea * kNoArea;
}

/// An ear is a corner that can be cut off without touching the rest.
bool IsEar(std::span<const Vec2> corners, std::span<const size_t> left, const std::array<size_t, 3>& triangle)
{
    const Vec2 a = corners[triangle[0]];
    const Vec2 b = corners[triangle[1]];
    const Vec2 c = corners[triangle[2]];
    const auto intrudes = [&](size_t index) {
        const Vec2 point = corners[index];
        return std::ranges::count(triangle, index) == 0 &&
               std::min({LeftOf(a, b, point), LeftOf(b, c, point), LeftOf(c, a, point)}) > -kNoArea;
    };
    // A straight or hollow corner fails the first test. A point on the triangle's border counts as
    // intruding.
    return LeftOf(a, b, c) > kNoArea && std::ranges::none_of(left, intrudes);
}

} // namespace

float SignedArea(std::span<const Vec2> corners)
{
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return twice / 2;
}

bool CrossesItself(std::span<const Vec2> corners)
{
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 2; j < corners.size(); ++j)
        {
            const Vec2 end = corners[(j + 1) % corners.size()];
            if (Separates(corners[i], corners[i + 1], corners[j], end) &&
                Separates(corners[j], end, corners[i], corners[i + 1]))
                return true;
        }
    return false;
}

std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> corners)
{
    // Of neighbours in the same place only the last stays, as they would span no area.
    std::vector<size_t> left;
    for (size_t i = 0; i < corners.size(); ++i)
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) > kSamePlace)
            left.push_back(i);

    std::vector<std::array<size_t, 3>> triangles;
    // `misses` counts the corners tried since the last cut. A whole round without an ear ends the
    // loop, even if corners are left over.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size())
    {
        const std::array triangle{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        ++misses;
        if (IsEar(corners, left, triangle))
        {
            triangles.push_back(triangle);
            std::erase(left, triangle[1]);
            misses = 0;
        }
    }
    return triangles;
}

} // namespace Engine
