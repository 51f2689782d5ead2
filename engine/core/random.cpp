/*
 * Turns raw 32-bit draws into ranges and points with its own arithmetic.
 */
#include "engine/core/random.h"

namespace Engine
{

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Takes the draw as a fraction of 2^32: for 0 to 10, a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<int64_t>((_bits() * span) >> 32));
}

float RandomGenerator::Range(float min, float max)
{
    const double share = static_cast<double>(_bits()) / UINT32_MAX;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    while (true)
    {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Corners of the square are drawn again, which keeps the points evenly spread; about 79%
        // pass at the first try.
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace Engine
