/*
 * Checks which object hears a press, a drag or a click when canvases, masks and groups compete for
 * the same point. Touches are simulated at fixed screen points. Buttons report through their click
 * event, while pads write down each callback as a word, so that one string shows both which
 * callbacks came and in what order. The pointer system has one switch for the whole world, so a
 * test that goes on after turning it off must turn it on again.
 */
#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/pointer_system.h"
#include "engine/canvas/rect_mask.h"
#include "tests/engine/canvas/canvas_test.h"

using namespace Engine;

namespace
{

struct Pad : Component, PressHandler, DragHandler
{
    std::string heard;

    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnClick(const PointerEvent& /*event*/) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard += "begin "; }
    void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard += "end "; }
};

constexpr Vec2 kLeft{100, 640};
constexpr Vec2 kRightSide{600, 640};
// The centre of a screen 720 pixels wide and 1280 high, where canvas rectangles without a position
// of their own lie.
constexpr Vec2 kMiddle{360, 640};

class PointerSystemTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.componentTypes.Add<Pad>(); }

    // The anchors split the canvas at half its width, so `kLeft` falls on one pad and `kRightSide`
    // on the other.
    void LoadPads()
    {
        LoadCanvas(R"(
            {"name": "Left", "components": {"CanvasRect": {"anchors": [0, 0, 0.5, 1]}, "CanvasImage": {}, "Pad": {}}},
            {"name": "Right", "components": {"CanvasRect": {"anchors": [0.5, 0, 1, 1]}, "CanvasImage": {}, "Pad": {}}})");
    }

    // Empties the record as it hands it out, so each check sees only what came since the last one.
    static std::string Heard(std::string_view path) { return std::exchange(At<Pad>(path).heard, ""); }

    // The subscription ends with `listener`, when the method returns. That keeps the callback from
    // writing to `hasClicked` after it is gone, and lets one button be tapped repeatedly without
    // old subscribers piling up.
    bool TapClicks(std::string_view button, Vec2 point)
    {
        const Referent listener;
        bool hasClicked = false;
        At<Button>(button).Clicked.Subscribe(listener, [&] { hasClicked = true; });
        Tap(point);
        return hasClicked;
    }
};

TEST_F(PointerSystemTest, ACoverBlocksTheButtonUnderIt)
{
    // The cover comes first in the file: its canvas lies on top by its order alone.
    LoadScene(R"([
        {"name": "Over", "components": {"Canvas": {"sortOrder": 1, "persistent": true}}, "children": [
            {"name": "Cover", "components": {"CanvasRect": {"size": 50}, "CanvasImage": {"color": "#0000"}, "CanvasGroup": {}}}]},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Button", "components": {"CanvasRect": {"size": 200}, "CanvasImage": {}, "Button": {}}},
            {"name": "Sibling", "components": {"CanvasRect": {"position": [80, 0], "size": 20}, "CanvasImage": {}}}]}])");
    // The cover reaches 25 units from the middle and blocks although it is fully transparent.
    // Sibling spans 70 to 90 on the right and lies over the button because it comes later in the
    // same canvas. At 80 on the left only the button is hit.
    EXPECT_FALSE(TapClicks("Ui/Button", kMiddle));
    EXPECT_FALSE(TapClicks("Ui/Button", kMiddle + Vec2(80, 0)));
    EXPECT_TRUE(TapClicks("Ui/Button", kMiddle - Vec2(80, 0)));
    // Counts the cover and the button beneath it: this query goes on past the first hit.
    EXPECT_EQ(CanvasSystem::RaycastAll(kMiddle).size(), 2);

    At<CanvasGroup>("Over/Cover").SetBlocksInput(false);
    EXPECT_TRUE(TapClicks("Ui/Button", kMiddle));

    // The cover's canvas is persistent, so the reference must still hold after another scene has
    // replaced this one.
    const Ref<Object> cover = Scene::Find("Over/Cover");
    SceneReader::LoadScene(0);
    Step();
    EXPECT_TRUE(cover);
}

TEST_F(PointerSystemTest, MasksGroupsAndTheMainSwitchHoldAButtonBack)
{
    // The button has no image of its own and is hit through its child Face. Face reaches 200 units
    // from the middle but the mask only 50, so a tap at 60 lands on Face and still must not count.
    LoadCanvas(R"({"name": "Window", "components": {"CanvasRect": {"size": 100}, "RectMask": {}, "CanvasGroup": {}},
                   "children": [{"name": "Button", "components": {"CanvasRect": {}, "Button": {}}, "children": [
                       {"name": "Face", "components": {"CanvasRect": {"size": 400}, "CanvasImage": {}}}]}]})");
    EXPECT_TRUE(TapClicks("Ui/Window/Button", kMiddle));
    EXPECT_FALSE(TapClicks("Ui/Window/Button", kMiddle + Vec2(60, 0)));

    PointerSystem::SetEnabled(false);
    EXPECT_FALSE(TapClicks("Ui/Window/Button", kMiddle));
    PointerSystem::SetEnabled(true);

    At<CanvasGroup>("Ui/Window").SetInteractable(false);
    EXPECT_FALSE(TapClicks("Ui/Window/Button", kMiddle));
    // A group that is not interactable stops the click, yet its graphics are still found by a
    // raycast.
    EXPECT_TRUE(CanvasSystem::Raycast(kMiddle));
}

TEST_F(PointerSystemTest, AMaskPaddedOnASideHoldsBackWhatLiesUnderThatSide)
{
    LoadCanvas(
        R"({"name": "Window", "components": {"CanvasRect": {"size": 100}, "RectMask": {"padding": [0, 0, 50, 0]}},
                   "children": [{"name": "Button", "components": {"CanvasRect": {"size": 100}, "CanvasImage": {}, "Button": {}}}]})");
    // A padding of 50 on the right leaves the window open from -50 to 0, so 25 to the left is
    // inside and 25 to the right is not.
    EXPECT_TRUE(TapClicks("Ui/Window/Button", kMiddle - Vec2(25, 0)));
    EXPECT_FALSE(TapClicks("Ui/Window/Button", kMiddle + Vec2(25, 0)));

    // Together the two paddings take 120 from a height of 100, so no open strip is left.
    At<RectMask>("Ui/Window").SetPadding({0, 60, 0, 60});
    EXPECT_FALSE(TapClicks("Ui/Window/Button", kMiddle - Vec2(25, 0))) << "sides that cross hide it all";
}

TEST_F(PointerSystemTest, ADragStaysWithItsFirstTargetAndItsFirstFinger)
{
    LoadPads();
    Press(kLeft);
    Move(kLeft + 1.0f);
    EXPECT_EQ(Heard("Ui/Left"), "down begin drag ");

    // A second finger on the same pad must add nothing to its record while the first one holds it.
    Press(kLeft, 1);
    Release(kLeft, 1);
    Move(kRightSide);
    Release(kRightSide);
    // The left pad hears the drag out to the end, even over its neighbour, and the drag costs it
    // the click.
    EXPECT_EQ(Heard("Ui/Left"), "drag up end ");
    EXPECT_EQ(Heard("Ui/Right"), "");

    Tap(kRightSide);
    EXPECT_EQ(Heard("Ui/Right"), "down up click ");
}

TEST_F(PointerSystemTest, AnInterruptedPressEndsWithoutAClick)
{
    const std::vector<std::function<void()>> interruptions{
        [&] { world->SetFocus(false); },
        [] { PointerSystem::SetEnabled(false); },
        [] { Scene::Find("Ui/Left")->SetActive(false); },
    };
    for (const auto& interrupt : interruptions)
    {
        LoadPads();
        Press(kLeft);
        interrupt();
        Step();
        Move(kLeft + 1.0f);
        Release(kLeft);
        EXPECT_EQ(Heard("Ui/Left"), "down up ");
    }

    // When the target is destroyed in mid-drag, the rest of the gesture must not pass to the pad
    // under the finger.
    LoadPads();
    Press(kLeft);
    Move(kLeft + 1.0f);
    Scene::Find("Ui/Left")->Destroy();
    Step();
    Move(kRightSide);
    Release(kRightSide);
    EXPECT_EQ(Heard("Ui/Right"), "");
}

} // namespace
