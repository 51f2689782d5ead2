#include "engine/canvas/canvas_rect.h"
#include "tests/support/world_test.h"
#include "util/math/math_util.h"
#include "util/math/transform_extensions.h"

#include <climits>
#include <cstdint>

namespace Quillet::Util
{
namespace
{

TEST(MathTest, IntegerBlendsCutTowardZeroAndKeepWithinTheirEnds)
{
    struct Case
    {
        int32_t a, b;
        float t;
        int32_t expected;
    };
    for (const Case& c : {Case{1, 4, 0.5f, 2},
                          {0, 10, 1.5f, 10},
                          {0, 10, -1, 0},
                          {4, 1, 0.5f, 2},
                          {-4, 0, 0.5f, -2},
                          {INT_MIN, INT_MAX, 1, INT_MAX},
                          {INT_MAX, INT_MIN, 1, INT_MIN},
                          {INT_MIN, INT_MAX, 0.5f, 0},
                          {INT_MAX, INT_MAX, 0.3f, INT_MAX}})
        EXPECT_EQ(MathUtil::Lerp(c.a, c.b, c.t), c.expected) << c.a << " to " << c.b << " at " << c.t;

    EXPECT_EQ(MathUtil::Lerp(INT64_MIN, INT64_MAX, 1.0), INT64_MAX);
    EXPECT_EQ(MathUtil::Lerp(INT64_MAX, INT64_MIN, 1.0f), INT64_MIN);
    EXPECT_EQ(MathUtil::Lerp(int64_t{10}, int64_t{20}, 0.25), 12);
    EXPECT_DOUBLE_EQ(MathUtil::Lerp(1.0, 3.0, 0.25), 1.5);
}

TEST(MathTest, WrapsMirrorsAndDivides)
{
    EXPECT_EQ(MathUtil::Repeat(7, 5, false), 2);
    EXPECT_EQ(MathUtil::Repeat(7, 5, true), 3);
    EXPECT_EQ(MathUtil::Repeat(INT_MIN, INT_MAX, false), INT_MAX - 1);
    EXPECT_EQ(MathUtil::Repeat(5, 0, true), 0);
    EXPECT_DOUBLE_EQ(MathUtil::Repeat(-1.0, 5.0), 4);
    EXPECT_DOUBLE_EQ(MathUtil::PingPong(6.0, 4.0), 2);

    struct Case
    {
        int32_t a, b, quotient, remainder;
    };
    for (const Case& c : {Case{7, 0, 0, 7},
                          {-7, 2, -3, -1},
                          {7, -2, -3, 1},
                          {INT_MIN, -1, INT_MIN, 0},
                          {INT_MIN, 1, INT_MIN, 0},
                          {INT_MAX, INT_MIN, 0, INT_MAX}})
    {
        int32_t remainder = 99;
        EXPECT_EQ(MathUtil::DivRem(c.a, c.b, remainder), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(remainder, c.remainder) << c.a << " % " << c.b;
    }
    int64_t wide = 0;
    EXPECT_EQ(MathUtil::DivRem(INT64_MIN, int64_t{-1}, wide), INT64_MIN);
    uint32_t unsignedRest = 0;
    EXPECT_EQ(MathUtil::DivRem(7U, 0U, unsignedRest), 0U);
    EXPECT_EQ(unsignedRest, 7U);
    float rest = 0;
    EXPECT_EQ(MathUtil::DivRem(-7.0f, 2.0f, rest), -4);
    EXPECT_EQ(rest, 1);

    EXPECT_TRUE(MathUtil::IsOdd(-3));
    EXPECT_FALSE(MathUtil::IsOdd(uint64_t{UINT64_MAX - 1}));
    EXPECT_EQ(MathUtil::Clamp(5, 8, 2), 8);
    EXPECT_EQ(MathUtil::Clamp(9, 8, 2), 2);
}

TEST(MathTest, PercentBetweenBoundsAndCurves)
{
    struct Case
    {
        float a, b, factor, expected;
    };
    for (const Case& c : {Case{5, 5, 4, 0},
                          {5, 5, 5, 1},
                          {10, 0, 2.5f, 0.75f},
                          {0, 10, 20, 1},
                          {0, 10, -1, 0},
                          {1e6f, 1e6f + 0.5f, 1e6f, 1}})
        EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(c.a, c.b, c.factor), c.expected)
            << c.a << ", " << c.b << ", " << c.factor;
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 5, 100, 200), 150);

    EXPECT_FLOAT_EQ(MathUtil::SqrDistance({1, 2, 3}, {2, 4, 6}), 14);
    EXPECT_THAT(MathUtil::Calc_Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), IsNear(Engine::Vec3(1, 1, 0)));
    EXPECT_THAT(MathUtil::Calc_Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 2), IsNear(Engine::Vec3(4, -8, 0)));
}

class TransformTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([{"name": "Panel", "components": {"CanvasRect": {"size": [200, 100]}}, "children": [
            {"name": "Badge", "components": {"CanvasRect": {"position": [5, 6], "size": [30, 40]}}}]}])");
    }
};

TEST_F(TransformTest, HeadingsAboutTheVerticalAxis)
{
    Engine::Object& cook = Engine::Scene::Create("Cook");
    cook.SetPosition({1, 0, 1});
    struct Case
    {
        Engine::Vec3 target;
        float heading;
    };
    for (const Case& c : {Case{{1, 0, 5}, 0}, {{4, 0, 1}, 90}, {{-3, 0, 1}, -90}, {{1, 7, 1}, 0}, {{1, 0, -2}, 180}})
        EXPECT_NEAR(TransformExtensions::LookAngle_OnlyYAxis(cook, c.target), c.heading, 1e-4f);

    TransformExtensions::LookAt_OnlyYAxis(cook, Engine::Vec3(4, 3, 1));
    EXPECT_THAT(cook.Forward(), IsNear(Engine::Vec3(1, 0, 0)));
}

TEST_F(TransformTest, AnchorPresetsKeepTheSizeBeyondTheAnchors)
{
    auto& badge = At<Engine::CanvasRect>("Panel/Badge");
    TransformExtensions::SetAnchor(badge, AnchorType::CenterStretch);
    EXPECT_EQ(badge.Anchoring(), (Engine::Anchors{{0.5f, 0}, {0.5f, 1}}));
    EXPECT_EQ(badge.SizeDelta(), Engine::Vec2(30, 40));
    EXPECT_EQ(badge.Size(), Engine::Vec2(30, 140));

    TransformExtensions::SetAnchor(badge, Engine::Rect{{0.25f, 0}, {0.75f, 0.5f}});
    EXPECT_EQ(badge.Anchoring(), (Engine::Anchors{{0.25f, 0}, {0.75f, 0.5f}}));

    TransformExtensions::SetPivot(badge, PivotType::RightBottom);
    EXPECT_EQ(badge.Pivot(), Engine::Vec2(1, 0));

    TransformExtensions::SetFullStretch(badge);
    EXPECT_EQ(badge.Anchoring(), (Engine::Anchors{{0, 0}, {1, 1}}));
    EXPECT_EQ(badge.SizeDelta(), Engine::Vec2(0, 0));
    EXPECT_EQ(badge.AnchoredPosition(), Engine::Vec2(0, 0));
    EXPECT_EQ(badge.Size(), Engine::Vec2(200, 100));
}

} // namespace
} // namespace Quillet::Util
