/*
 * Turns a list of corners into contour points with normals and growth. Both kinds of contour pass
 * each bend with its two neighbours to AddCorner, which rounds it with AddArc, smooths it into one
 * point or keeps it sharp with two. Fineness::Steps settles how many pieces an arc gets.
 */
#include "engine/models/contour.h"

#include "engine/models/polygon.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Metres by which a straight piece may miss its curve: about half a pixel on a phone.
constexpr float kTolerance = 0.006f;
constexpr float kFewestSegments = 6;
constexpr float kMostSegments = 48;
constexpr float kSharpBend = 50 * kRadiansPerDegree;
constexpr float kNoBend = 0.01f;

Vec2 NormalOf(Vec2 from, Vec2 to)
{
    // The edge turned clockwise by a quarter: from (0, 0) to (1, 0) gives (0, -1), the right-hand
    // side.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

void AddCorner(Contour& contour, Vec2 before, Vec2 corner, Vec2 after, float round, const Fineness& fineness)
{
    const Vec2 in = NormalOf(before, corner);
    const Vec2 out = NormalOf(corner, after);
    const float bend = std::atan2(Cross(in, out), glm::dot(in, out));
    // Growing by 1 must move both edges out by 1, so a right angle gets (1, 1), longer than a
    // normal. The lower limit avoids a division by zero where the line doubles back.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kNoBend);

    if (round > 0 && std::abs(bend) > kNoBend)
    {
        const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
        // An arc uses up radius * tan(bend / 2) of each edge. Half an edge is the most it may
        // take, so that the arcs at both ends of an edge cannot overlap.
        const float radius = std::min(round, room / std::tan(std::abs(bend) / 2));
        // The centre of a hollow corner lies outside.
        const float signedRadius = std::copysign(radius, bend);
        const float from = std::atan2(in.y, in.x);
        AddArc(contour, corner - mitre * signedRadius, signedRadius, from, from + bend,
               fineness.Steps(radius, std::abs(bend)));
    }
    else if (std::abs(bend) < kSharpBend)
        contour.push_back({corner, glm::normalize(in + out), mitre});
    else
        contour.insert(contour.end(), {{corner, in, mitre}, {corner, out, mitre}});
}

} // namespace

int Fineness::Steps(float radius, float radians) const
{
    // An even number keeps a round part the same on its left and its right.
    const float bySize = 2 * std::round(kPi / 2 * std::sqrt(radius * magnification / (2 * kTolerance)));
    // A radius of 0.5 at magnification 1 gives 20 pieces, and a coarseness of 2 leaves 10. A
    // quarter of those is 2.5, which becomes 2.
    const float circle = std::max(
        3.f, (segments > 0 ? static_cast<float>(segments) : std::clamp(bySize, kFewestSegments, kMostSegments)) /
                 coarseness);
    // Halves round down whatever the rounding error, or the corners of one box could differ.
    return std::max(1, static_cast<int>(circle * radians / (2 * kPi) + 0.49f));
}

void AddArc(Contour& contour, Vec2 centre, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step)
    {
        const float angle = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 normal(std::cos(angle), std::sin(angle));
        contour.push_back({centre + normal * radius, normal, normal});
    }
}

Contour OpenContour(std::span<const Vec2> corners, float round, const Fineness& fineness)
{
    // There must be at least two corners.
    const size_t last = corners.size() - 1;
    // The end points have no growth, so they stay in place as the contour grows.
    Contour contour{{corners[0], NormalOf(corners[0], corners[1])}};
    for (size_t i = 1; i < last; ++i)
        AddCorner(contour, corners[i - 1], corners[i], corners[i + 1], round, fineness);
    contour.push_back({corners[last], NormalOf(corners[last - 1], corners[last])});
    return contour;
}

Contour ClosedContour(std::vector<Vec2> corners, float round, const Fineness& fineness)
{
    // NormalOf points right of the line, which is outwards only when the corners run
    // anticlockwise.
    if (SignedArea(corners) < 0)
        std::ranges::reverse(corners);
    Contour contour;
    for (size_t i = 0, count = corners.size(); i < count; ++i)
        AddCorner(contour, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], round, fineness);
    contour.push_back(contour.front());
    return contour;
}

} // namespace Engine
