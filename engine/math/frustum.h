#pragma once

#include "engine/math/bounds.h"

#include <array>

namespace Engine
{

/// The part of the world that a view-projection matrix shows.
class Frustum
{
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Contains(Vec3 point) const { return Touches({point, point}); }
    /// May also say yes for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    /// Their normals point inwards.
    std::array<Vec4, 6> _planes{};
};

} // namespace Engine
