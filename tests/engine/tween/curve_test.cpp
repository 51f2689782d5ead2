/*
 * Checks how a Curve is evaluated between, at and beyond its keys, and how it is read from JSON
 * text, given either as the name of an ease or as a list of time and value pairs.
 */
#include "engine/assets/data_node.h"
#include "engine/assets/fields.h"
#include "engine/tween/curve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace
{

Curve ReadCurve(std::string_view text)
{
    const Json json = DataNode::Parse(text, "test");
    return Read<Curve>(DataNode(json, "test"));
}

TEST(CurveTest, JoinsItsKeysAndHoldsTheEndsBeyondThem)
{
    // Halfway to the middle key gives 0.75, and halfway from there to the last gives 1.25.
    const Curve overshoot({{1, 1}, {0, 0}, {0.5f, 1.5f}}); // out of order on purpose
    const std::pair<float, float> cases[] = {{-1, 0},        {0, 0}, {0.25f, 0.75f}, {0.5f, 1.5f},
                                             {0.75f, 1.25f}, {1, 1}, {2, 1}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(overshoot.Evaluate(time), value) << "at " << time;

    // A default curve returns its input, one built from no keys returns 0, and a single key holds
    // its value before its time.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Curve(std::vector<Curve::Key>{}).Evaluate(0.3f), 0);
    EXPECT_FLOAT_EQ(Curve({{0.5f, 2}}).Evaluate(0), 2);
}

TEST(CurveTest, TwoKeysAtOneTimeMakeAStep)
{
    // Keys with equal times must keep their given order, or the step would run the other way.
    const Curve step({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.51f), 1);
}

TEST(CurveTest, ReadsAnEaseByNameOrAListOfKeys)
{
    const Curve eased = ReadCurve(R"("OutQuad")");
    EXPECT_NEAR(eased.Evaluate(0.3f), Eased(Ease::OutQuad, 0.3f), 1e-3);
    EXPECT_FLOAT_EQ(eased.Evaluate(1), 1);

    const Curve keyed = ReadCurve("[[0, 1], [1, 0]]");
    EXPECT_FLOAT_EQ(keyed.Evaluate(0.25f), 0.75f);

    EXPECT_ANY_THROW(ReadCurve(R"("Wobbly")"));
    EXPECT_ANY_THROW(ReadCurve("[[0, 1, 2]]"));
}

} // namespace
