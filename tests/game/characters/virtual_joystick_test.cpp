/*
 * Feeds pointer events through the shared `Input` and checks both the numbers the stick reports
 * and where its ring and knob are drawn. A press brings the ring under the pointer, later moves
 * are measured from there, and lifting the pointer puts everything back to rest. After each move a
 * frame is stepped before the stick is read.
 */
#include "engine/input/input.h"
#include "game/characters/virtual_joystick.h"
#include "game/game_components.h"
#include "tests/engine/canvas/canvas_test.h"

using namespace Engine;

namespace
{

/// The screen is the reference canvas; the ring is 200 across and rests in the middle of the stick's rectangle.
constexpr Vec2 kCentre{360, 640};

class VirtualJoystickTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    VirtualJoystick& Load()
    {
        // The stick's transparent image covers the whole canvas, so a press on the button also
        // falls inside the stick's rectangle. The second test depends on that overlap.
        LoadCanvas(R"(
            {"name": "Stick", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1]}, "CanvasImage": {"color": "#0000"},
              "VirtualJoystick": {}},
             "children": [{"name": "Ring", "components": {"CanvasRect": {"size": 200}, "CanvasImage": {}},
               "children": [{"name": "Knob", "components": {"CanvasRect": {"size": 80}, "CanvasImage": {}}}]}]},
            {"name": "Button", "components": {"CanvasRect": {"size": 100, "position": [-300, 500]}, "CanvasImage": {}}})");
        VirtualJoystick& stick = At<VirtualJoystick>("Ui/Stick");
        // The count restarts here because the steering test loads the canvas twice in one fixture.
        lifts = 0;
        stick.TouchInputEvent.Subscribe(stick, [this] { ++lifts; });
        return stick;
    }

    static Vec2 RingCentre() { return RectOf("Ui/Stick/Ring").Centre(); }

    int lifts = 0;
};

TEST_F(VirtualJoystickTest, TheMouseAndAFingerSteerItAndLiftingClearsIt)
{
    struct Case
    {
        const char* what;
        int finger;
    };
    for (const Case& each : {Case{"mouse", 0}, Case{"finger", 3}})
    {
        Restart();
        VirtualJoystick& stick = Load();
        const Vec2 press{200, 300};
        Press(press, each.finger);
        EXPECT_TRUE(stick.Touched()) << each.what;
        EXPECT_THAT(RingCentre(), IsNear(press, 0.5f)) << each.what << ": the ring comes up under the pointer";

        Input::Instance().Move(each.finger, press + Vec2(0, 50));
        Step();
        // Half the ring's radius up: the input's up is its z, and the direction follows it.
        EXPECT_THAT(stick.InputVector(), IsNear(Vec3(0, 0, 0.5f), 1e-3f)) << each.what;
        EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 1), 1e-3f)) << each.what;
        EXPECT_TRUE(stick.IsMove());
        EXPECT_THAT(RectOf("Ui/Stick/Ring/Knob").Centre() - RingCentre(), IsNear(Vec2(0, 40), 0.5f));

        // The offset (300, 400) is 500 long against a ring radius of 100, so the length is cut to
        // 1 while the direction stays 300/500 and 400/500.
        Input::Instance().Move(each.finger, press + Vec2(300, 400));
        Step();
        EXPECT_NEAR(stick.InputVectorDistance(), 1, 1e-4f) << each.what << ": never beyond the rim";
        EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.6f, 0.8f), 1e-3f));

        Release(press, each.finger);
        EXPECT_EQ(lifts, 1) << each.what;
        EXPECT_FALSE(stick.Touched());
        EXPECT_EQ(stick.InputVector(), Vec3(0));
        EXPECT_THAT(RingCentre(), IsNear(kCentre, 0.5f)) << each.what << ": the ring goes back to rest";
    }
}

TEST_F(VirtualJoystickTest, APressOnSomethingElseOrAWhileItIsOffSteersNothing)
{
    VirtualJoystick& stick = Load();
    Press(RectOf("Ui/Button").Centre());
    // 80 across is past the button's half-width of 50: dragging off the button must not hand the
    // pointer to the stick.
    Input::Instance().Move(0, RectOf("Ui/Button").Centre() + Vec2(80, 0));
    Step();
    EXPECT_FALSE(stick.Touched());
    EXPECT_EQ(stick.InputVector(), Vec3(0));
    Release(RectOf("Ui/Button").Centre());

    stick.SetIsEnableTouch(false);
    // The same point starts the steering in the test above, so only the switch can explain the
    // difference.
    Press({200, 300});
    Input::Instance().Move(0, {260, 300});
    Step();
    EXPECT_FALSE(stick.Touched());
    EXPECT_EQ(stick.InputVector(), Vec3(0));
}

} // namespace
