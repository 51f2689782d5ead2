#pragma once

#include "engine/math/bounds.h"

#include <algorithm>

namespace Engine
{

struct OrientedBox
{
    Vec3 centre = kZero;
    Mat3 axes{1};
    Vec3 halfSize = kZero;

    Bounds Around() const
    {
        const Mat3 reach{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
        return Bounds::Around(centre, reach * halfSize);
    }

    Vec3 ClosestPoint(Vec3 point) const
    {
        return centre + axes * glm::clamp((point - centre) * axes, -halfSize, halfSize);
    }

    /// Against an upright capsule that stands on `foot`.
    bool TouchesCapsule(Vec3 foot, float radius, float height) const
    {
        // Going back and forth between the box and the capsule's spine closes in on their nearest points. For an
        // upright box the first try is exact.
        constexpr int kTries = 4;
        Vec3 onBox = centre;
        for (int i = 0; i < kTries; ++i)
        {
            const Vec3 onSpine{foot.x, foot.y + std::max(radius, std::min(onBox.y - foot.y, height - radius)), foot.z};
            onBox = ClosestPoint(onSpine);
            if (const Vec3 gap = onBox - onSpine; glm::dot(gap, gap) <= radius * radius)
                return true;
        }
        return false;
    }
};

} // namespace Engine
