/*
 * Turns coverage pixels into a smaller field of signed distances. Points where coverage crosses
 * one half are seeded into the texels around them, then two sweeps pass these points on to the
 * rest. The point a texel ends with gives its distance, and the coverage at its centre gives the
 * sign. Since texels learn of points through their neighbours, the result is a close estimate
 * rather than an exact distance.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// Lies between 127, the highest outside value, and 128, the lowest inside, so the two ends of a
// crossing differ and it falls between them.
constexpr float kHalfCovered = 127.5f;
constexpr int kCentrePixel = kCoveragePerTexel / 2;

bool IsInside(uint8_t coverage)
{
    return coverage > 127;
}

/// For each texel, the nearest point of the outline that is known so far. Texel centres are whole numbers.
class NearestPoints
{
public:
    explicit NearestPoints(Int2 size) : _size(size), _texels(static_cast<size_t>(size.x) * size.y) {}

    float Distance(int x, int y) const { return std::sqrt(_texels[y * _size.x + x].squaredDistance); }

    /// Tells the four texels round a point of the outline, which is given in coverage pixels.
    void Seed(Vec2 pixel)
    {
        // Texel centres lie on pixels 1, 4, 7 and so on, so pixel 5.5 becomes texel 1.5.
        const Vec2 point = (pixel - float{kCentrePixel}) / float{kCoveragePerTexel};
        // The limit of `_size - 2` leaves room for the step of 1 below, so the field must be at
        // least 2 texels each way.
        const Int2 corner = glm::clamp(Int2(point), Int2(0), _size - 2);
        for (const Int2 step : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)})
            Offer(corner.x + step.x, corner.y + step.y, point);
    }

    /// Hands the points on from row to row, downwards for a `step` of 1 and upwards for -1.
    void Sweep(int step)
    {
        // The first row of a sweep has no row before it and is left to the sweep the other way.
        for (int y = step > 0 ? 1 : _size.y - 2; y >= 0 && y < _size.y; y += step)
        {
            for (int x = 0; x < _size.x; ++x)
            {
                const int left = std::max(x - 1, 0);
                Offer(x, y, At(left, y - step).point);
                Offer(x, y, At(x, y - step).point);
                Offer(x, y, At(std::min(x + 1, _size.x - 1), y - step).point);
                Offer(x, y, At(left, y).point);
            }
            for (int x = _size.x - 2; x >= 0; --x)
                Offer(x, y, At(x + 1, y).point);
        }
    }

private:
    static constexpr float kFar = 1e4f;

    struct Texel
    {
        // A texel with no point yet offers this one, at a squared distance of at least 2e8. That
        // is more than the starting 1e8, so it replaces nothing.
        Vec2 point{-kFar};
        float squaredDistance = kFar * kFar;
    };

    Texel& At(int x, int y) { return _texels[y * _size.x + x]; }

    void Offer(int x, int y, Vec2 point)
    {
        const Vec2 way = point - Vec2(x, y);
        const float squaredDistance = way.x * way.x + way.y * way.y;
        if (Texel& texel = At(x, y); squaredDistance < texel.squaredDistance)
            texel = {point, squaredDistance};
    }

    Int2 _size;
    std::vector<Texel> _texels;
};

/// The outline passes between two neighbouring pixels where their coverage crosses one half.
void SeedOutline(std::span<const uint8_t> coverage, Int2 pixels, NearestPoints& nearest)
{
    // From 0 to 170 the crossing lies at 127.5 / 170 = 0.75 of the way.
    const auto crossing = [](float from, float to) { return (kHalfCovered - from) / (to - from); };
    for (int y = 0; y + 1 < pixels.y; ++y)
        for (int x = 0; x + 1 < pixels.x; ++x)
        {
            const int index = y * pixels.x + x;
            const uint8_t here = coverage[index];
            if (const uint8_t right = coverage[index + 1]; IsInside(here) != IsInside(right))
                nearest.Seed(Vec2(x, y) + Vec2(crossing(here, right), 0));
            if (const uint8_t below = coverage[index + pixels.x]; IsInside(here) != IsInside(below))
                nearest.Seed(Vec2(x, y) + Vec2(0, crossing(here, below)));
        }
}

} // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Int2 size, float reach)
{
    const Int2 pixels = size * kCoveragePerTexel;
    NearestPoints nearest(size);
    SeedOutline(coverage, pixels, nearest);
    nearest.Sweep(1);
    nearest.Sweep(-1);

    std::vector<uint8_t> field(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const Int2 centre = Int2(x, y) * kCoveragePerTexel + kCentrePixel;
            const float side = IsInside(coverage[centre.y * pixels.x + centre.x]) ? 1 : -1;
            // With a reach of 4, a distance of 2 gives 191.75 inside and 64.25 outside, stored as
            // 191 and 64. The outline itself is 128, and the clamp catches the 255.5 at full reach
            // inside.
            const float value = 128 + side * kHalfCovered * nearest.Distance(x, y) / reach;
            field[y * size.x + x] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
        }
    return field;
}

} // namespace Engine
