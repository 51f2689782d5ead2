#include "game/characters/dynamic_joystick.h"
#include "game/characters/floating_joystick.h"
#include "game/characters/joystick.h"
#include "game/characters/variable_joystick.h"
#include "game/game_components.h"
#include "tests/engine/canvas/canvas_test.h"

#include <cmath>

using namespace Engine;

namespace
{

/// The screen is the reference canvas, so a canvas unit is a pixel; the ring's radius is 100.
constexpr Vec2 kCentre{360, 640};
constexpr float kRadius = 100;

class JoystickTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    /// A stick over the whole screen, of the given class and fields.
    Joystick& LoadStick(std::string_view type = "Joystick", std::string_view fields = "")
    {
        LoadCanvas(fmt::format(R"(
            {{"name": "Stick", "components": {{"CanvasRect": {{"anchors": [0, 0, 1, 1]}}, "CanvasImage": {{"color": "#0000"}},
              "{}": {{"background": "Ring", "handle": "Ring/Knob"{}}}}},
             "children": [{{"name": "Ring", "components": {{"CanvasRect": {{"size": 200}}, "CanvasImage": {{}}}},
               "children": [{{"name": "Knob", "components": {{"CanvasRect": {{"size": 80}}, "CanvasImage": {{}}}}}}]}}]}})",
                               type, fields));
        return *Scene::Find("Ui/Stick")->Get<Joystick>();
    }

    /// Puts a finger down at `from` and drags it by `offset`.
    void Drag(Vec2 from, Vec2 offset)
    {
        Press(from);
        Move(from + offset);
    }

    static Vec2 RingCentre() { return RectOf("Ui/Stick/Ring").Centre(); }
    static Vec2 KnobOffset() { return RectOf("Ui/Stick/Ring/Knob").Centre() - RingCentre(); }
};

TEST_F(JoystickTest, ADragGivesADirectionAndAStrengthWithinTheRing)
{
    struct Case
    {
        Vec2 offset;
        Vec2 input;
        Vec2 knob;
    };
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}, {50, 0}},        // half way out
        {{0, -80}, {0, -0.8f}, {0, -80}},     // down
        {{300, 400}, {0.6f, 0.8f}, {60, 80}}, // far beyond the ring: length 1, and the knob stops at its rim
        {{5, 5}, {0, 0}, {0, 0}},             // inside the dead zone
    };
    for (const Case& each : cases)
    {
        Joystick& stick = LoadStick("Joystick", R"(, "deadZone": -0.1)");
        EXPECT_FALSE(stick.IsShown());
        EXPECT_FLOAT_EQ(stick.DeadZone(), 0.1f) << "kept as its size";

        Drag(kCentre, each.offset);
        EXPECT_TRUE(stick.IsShown()) << "the ring stays up even when the drag gives no input";
        EXPECT_THAT(RingCentre(), IsNear(kCentre, 0.01f)) << "the ring came up under the finger";
        EXPECT_THAT(stick.Direction(), IsNear(each.input)) << testing::PrintToString(each.offset);
        EXPECT_THAT(KnobOffset(), IsNear(each.knob, 0.01f)) << testing::PrintToString(each.offset);

        Release(kCentre + each.offset);
        EXPECT_FALSE(stick.IsShown());
        EXPECT_EQ(stick.Direction(), Vec2(0));
        EXPECT_THAT(KnobOffset(), IsNear(Vec2(0), 0.01f));
    }
}

TEST_F(JoystickTest, AClearWhileDraggingHidesTheRingUntilTheNextPress)
{
    Joystick& stick = LoadStick();
    const Vec2 from{200, 300};
    Drag(from, {0, 60});
    EXPECT_THAT(RingCentre(), IsNear(from, 0.01f));

    stick.Clear();
    EXPECT_FALSE(stick.IsShown());
    EXPECT_EQ(stick.Direction(), Vec2(0));

    // The same finger sets the input again, but the ring stays down, so nothing steers by it.
    Move(from + Vec2(0, 90));
    EXPECT_FALSE(stick.IsShown());
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 0.9f)));
    Release(from);
    Drag(kCentre, {30, 0});
    EXPECT_TRUE(stick.IsShown());
}

TEST_F(JoystickTest, AxisOptionsAndSnappingShapeTheOutput)
{
    const auto at = [](float degrees, float length) {
        const float radians = degrees * kRadiansPerDegree;
        return Vec2(std::sin(radians), std::cos(radians)) * length * kRadius;
    };
    struct Case
    {
        std::string_view fields;
        Vec2 offset;
        Vec2 output;
    };
    const Case cases[] = {
        {R"(, "axisOptions": "Horizontal")", {40, 70}, {0.4f, 0}},
        {R"(, "axisOptions": "Vertical")", {40, 70}, {0, 0.7f}},
        {R"(, "snapX": true)", at(30, 0.5f), {1, std::cos(30 * kRadiansPerDegree) * 0.5f}},
        {R"(, "snapX": true)", at(-30, 0.5f), {-1, std::cos(30 * kRadiansPerDegree) * 0.5f}},
        {R"(, "snapX": true)", at(10, 0.5f), {0, std::cos(10 * kRadiansPerDegree) * 0.5f}},
        {R"(, "snapY": true)", at(80, 0.5f), {std::sin(80 * kRadiansPerDegree) * 0.5f, 0}},
        {R"(, "snapY": true)", at(120, 0.5f), {std::sin(120 * kRadiansPerDegree) * 0.5f, -1}},
        {R"(, "snapY": true, "axisOptions": "Vertical")", {40, 30}, {0, 1}},
    };
    for (const Case& each : cases)
    {
        Joystick& stick = LoadStick("Joystick", each.fields);
        Drag(kCentre, each.offset);
        EXPECT_THAT(stick.Direction(), IsNear(each.output, 1e-3f))
            << each.fields << " " << testing::PrintToString(each.offset);
    }
}

TEST_F(JoystickTest, OutsideACanvasItSaysSoOnce)
{
    LoadScene(R"([{"name": "Stick", "components": {"Joystick": {}}}])");
    Step(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The Joystick is not placed inside a canvas")));
}

TEST_F(JoystickTest, TheVariantsPlaceTheRingTheirOwnWay)
{
    // A dynamic ring follows a finger that goes past its threshold, and stays where it was left.
    LoadStick("DynamicJoystick", R"(, "moveThreshold": 1)");
    Drag(kCentre, {250, 0});
    EXPECT_THAT(RingCentre(), IsNear(kCentre + Vec2(150, 0), 0.01f));
    Move(kCentre + Vec2(200, 0));
    EXPECT_THAT(RingCentre(), IsNear(kCentre + Vec2(150, 0), 0.01f));
    EXPECT_THAT(At<Joystick>("Ui/Stick").Direction(), IsNear(Vec2(0.5f, 0)));

    // A floating ring never hangs over the edge of its area.
    LoadStick("FloatingJoystick");
    Drag({20, 30}, {0, 0});
    EXPECT_THAT(RingCentre(), IsNear(Vec2(kRadius, kRadius), 0.01f));
    EXPECT_THAT(At<Joystick>("Ui/Stick").Direction(), IsNear(Normalized(Vec2(-80, -70))));

    // A fixed one keeps its ring where the scene put it; switched to dynamic, it follows.
    auto& variable = static_cast<VariableJoystick&>(LoadStick("VariableJoystick"));
    Drag({100, 200}, {0, 0});
    EXPECT_THAT(RingCentre(), IsNear(kCentre, 0.01f));
    EXPECT_THAT(variable.Direction(), IsNear(Normalized(Vec2(100, 200) - kCentre)));
    Release({100, 200});
    variable.SetMode(JoystickType::Dynamic);
    Drag({100, 200}, {300, 0});
    EXPECT_THAT(RingCentre(), IsNear(Vec2(300, 200), 0.01f));
}

} // namespace
