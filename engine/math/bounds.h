/*
 * A box that grows to hold points and other boxes, and can be tested for overlap or carried
 * through a matrix.
 */
#pragma once

#include "engine/math/matrix.h"

#include <limits>

namespace Engine
{

/// A box along the axes. It starts empty.
struct Bounds
{
    // Inside out, so that the first point included becomes both corners, and including an empty
    // box changes nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool Overlaps(const Bounds& other) const
    {
        // Boxes that merely touch count as overlapping.
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const
    {
        if (IsEmpty())
            return {};
        // Without signs, the columns add up to the farthest reach along each axis. A cube of half
        // size 1, turned 45 degrees about y, reaches 0.71 + 0.71 = 1.41 in x and z.
        const Mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
        return Around(TransformPoint(matrix, Centre()), reach * HalfSize());
    }
};

} // namespace Engine
