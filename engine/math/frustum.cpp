/*
 * Takes the six planes of a view out of its matrix, and tests boxes against them.
 */
#include "engine/math/frustum.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine
{

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view while x, y and z lie between -w and w. For the left side, x + w >= 0 is
    // the sum of two rows.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const
{
    const Vec3 centre = box.Centre();
    const Vec3 halfSize = box.HalfSize();
    return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal: if even that is behind one plane, the whole
        // box is outside. A box near an edge of the frustum may pass without being in it.
        return glm::dot(normal, centre) + glm::dot(glm::abs(normal), halfSize) + plane.w >= 0;
    });
}

} // namespace Engine
