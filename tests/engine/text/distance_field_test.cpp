/*
 * Draws an analytic disc as fine coverage, turns it into a distance field and compares each texel
 * with the true distance to the edge.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace
{

TEST(DistanceFieldTest, MeasuresADiscToAFractionOfATexel)
{
    constexpr int kTexels = 48;
    constexpr int kPixels = kTexels * kCoveragePerTexel;
    constexpr float kReach = 12;
    const auto depthAt = [](Vec2 point) { return 10.3f - glm::distance(point, Vec2(23.7f, 24.2f)); };

    std::vector<uint8_t> coverage;
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x)
        {
            // An edge through a pixel's centre has depth 0 and gives half coverage.
            const float depth = depthAt((Vec2(x, y) + 0.5f) / float{kCoveragePerTexel}) * kCoveragePerTexel;
            coverage.push_back(static_cast<uint8_t>(255 * std::clamp(depth + 0.5f, 0.0f, 1.0f)));
        }

    const std::vector<uint8_t> field = MakeDistanceField(coverage, Int2(kTexels), kReach);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
        {
            const float value = field[y * kTexels + x];
            // Bytes 0 and 255 decode to -12 and 12 texels, so one byte step is about 0.09, inside
            // the tolerance of 0.2. The disc is at most 10.3 deep, so only the outside needs
            // clamping.
            ASSERT_NEAR((value / 127.5f - 1) * kReach, std::max(depthAt(Vec2(x, y) + 0.5f), -kReach), 0.2f);
        }
}

} // namespace
