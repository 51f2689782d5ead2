#pragma once

#include "engine/math/vector.h"

#include <span>
#include <vector>

namespace Engine
{

/// Decides how many straight pieces stand for a curve.
struct Fineness
{
    /// How much larger than its own measures a part will be seen.
    float magnification = 1;
    /// Pieces in a full circle; 0 lets them follow the radius.
    int segments = 0;
    /// How many times fewer pieces to take: a shadow shows less than a surface.
    float coarseness = 1;

    /// The same, with the pieces following the radius.
    Fineness BySize() const { return {magnification, 0, coarseness}; }

    /// At least one.
    int Steps(float radius, float radians) const;
};

struct ContourPoint
{
    Vec2 position{};
    Vec2 normal{};
    /// The way in which the point moves as the contour grows by a metre. It differs from the normal at a sharp corner.
    Vec2 growth{};
};

/// A line in a plane with the outside on its right, so a closed one runs anticlockwise. A sharp corner is two points
/// in one place, each with the normal of its side.
using Contour = std::vector<ContourPoint>;

/// Adds a part of a circle, both ends included. The angles are those of the normals, in radians.
void AddArc(Contour& contour, Vec2 centre, float radius, float from, float to, int steps);

/// Corners are rounded with the radius `round`, as far as their edges leave room. Without one, a gentle bend is
/// shaded smoothly and a strong one stays sharp. Neighbouring corners must differ.
Contour OpenContour(std::span<const Vec2> corners, float round, const Fineness& fineness);
/// Likewise, but the corners may run either way round, and the first point comes again at the end.
Contour ClosedContour(std::vector<Vec2> corners, float round, const Fineness& fineness);

} // namespace Engine
