#include "tests/support/world_test.h"
#include "util/math/ease_util.h"
#include "util/math/vector_extensions.h"

#include <climits>

namespace Quillet::Util
{
namespace
{

TEST(EaseUtilTest, EveryCurveRunsFromZeroToOneAndKnownPointsHold)
{
    for (int type = 0; type <= static_cast<int>(EaseType::BounceOut); ++type)
    {
        EXPECT_NEAR(EaseUtil::Interpolate(static_cast<EaseType>(type), 0), 0, 1e-3f) << type;
        EXPECT_NEAR(EaseUtil::Interpolate(static_cast<EaseType>(type), 1), 1, 1e-3f) << type;
    }
    const std::vector<std::tuple<EaseType, float, float>> points{
        {EaseType::Linear, 0.3f, 0.3f},         {EaseType::SineOut, 0.5f, 0.70710677f},
        {EaseType::QuadIn, 0.5f, 0.25f},        {EaseType::QuadOut, 0.5f, 0.75f},
        {EaseType::CubicIn, 0.5f, 0.125f},      {EaseType::QuartOut, 0.5f, 0.9375f},
        {EaseType::QuintIn, 0.5f, 0.03125f},    {EaseType::ExpoIn, 0.5f, 0.03125f},
        {EaseType::CircIn, 0.6f, 0.2f},         {EaseType::BackIn, 0.5f, -0.0876975f},
        {EaseType::BounceOut, 0.5f, 0.765625f}, {EaseType::BounceIn, 0.5f, 0.234375f},
        {EaseType::ElasticOut, 0.1f, 1.25f},    {static_cast<EaseType>(99), 0.4f, 0.4f},
    };
    for (const auto& [type, t, value] : points)
        EXPECT_NEAR(EaseUtil::Interpolate(type, t), value, 1e-4f) << static_cast<int>(type) << " at " << t;
}

TEST(EaseUtilTest, TwoCurvesShareTheWayAtTheirSplit)
{
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.75f), 0.875f, 1e-6f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.6f, 0.2f), 0.2f + 0.25f * 0.8f, 1e-6f);
    // A split at either end leaves one curve, with no division by zero.
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.5f, 1), 0.25f, 1e-6f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 1, 1), 1, 1e-6f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.5f, 0), 0.25f, 1e-6f);

    const Engine::Curve curve = EaseUtil::ToAnimationCurve(EaseType::QuadIn, 5);
    ASSERT_EQ(curve.Keys().size(), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(EaseUtil::ToAnimationCurve(EaseType::QuadIn, 0).Keys().size(), 2);
    EXPECT_LE(EaseUtil::ToAnimationCurve(EaseType::QuadIn, INT_MAX).Keys().size(), 4096);
}

TEST(VectorExtensionsTest, ComponentWiseOperations)
{
    using Engine::Vec2;
    using Engine::Vec3;
    using Engine::Vec4;
    using Int3 = glm::ivec3;
    EXPECT_EQ(VectorExtensions::Multiply(Vec3(1, 2, 3), Vec3(4, 5, 6)), Vec3(4, 10, 18));
    EXPECT_EQ(VectorExtensions::Multiply(Vec4(1, 2, 3, 4), Vec4(2)), Vec4(2, 4, 6, 8));
    EXPECT_EQ(VectorExtensions::Divide(Vec2(7, -7), Vec2(2, 2)), Vec2(3.5f, -3.5f));
    EXPECT_EQ(VectorExtensions::Remainder(Vec3(7, -7, 5.5f), Vec3(2, 2, 2)), Vec3(1, -1, 1.5f));

    Int3 remainder{0};
    EXPECT_EQ(VectorExtensions::DivRem(Int3(7, -7, INT_MIN), Int3(0, 2, -1), remainder), Int3(0, -3, INT_MIN));
    EXPECT_EQ(remainder, Int3(7, -1, 0));
    EXPECT_EQ(VectorExtensions::Divide(glm::ivec2(9, 9), glm::ivec2(4, 0)), glm::ivec2(2, 0));
    EXPECT_EQ(VectorExtensions::Remainder(glm::ivec4(9, 9, -9, 1), glm::ivec4(4, 0, 4, 1)), glm::ivec4(1, 9, -1, 0));

    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistance(Vec2(1, 1), Vec2(4, 5)), 25);
    EXPECT_FLOAT_EQ(VectorExtensions::SqrDistance(Vec4(0), Vec4(1)), 4);
    EXPECT_EQ(VectorExtensions::Clamp(Vec3(-1, 5, 2), Vec3(0), Vec3(3)), Vec3(0, 3, 2));
    EXPECT_EQ(VectorExtensions::Clamp(Vec2(1, 9), Vec2(5), Vec2(2)), Vec2(5, 2)) << "a minimum above the maximum";
    EXPECT_EQ(VectorExtensions::Clamp01(Vec4(-1, 0.5f, 2, 1)), Vec4(0, 0.5f, 1, 1));
    EXPECT_EQ(VectorExtensions::Lerp(Vec2(0), Vec2(10, 20), 1.5f), Vec2(10, 20));
    EXPECT_EQ(VectorExtensions::Lerp(Vec3(0), Vec3(10), 0.25f), Vec3(2.5f));
    EXPECT_THAT(VectorExtensions::CalcBezier(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), IsNear(Vec3(1, 1, 0)));
}

} // namespace
} // namespace Quillet::Util
