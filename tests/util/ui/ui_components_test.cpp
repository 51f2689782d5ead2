/*
 * Drives UI components with simulated touches, passing frames and a resized screen, and checks the
 * events, angles, scales and anchors that result. UIComponentsTest registers the components so
 * that scenes can name them in JSON. SnapScrollTest builds on it with a row of five cards in a
 * scroll view, and records the view's events in counters and a list that its tests compare after
 * each drag or jump. Most effects need frames to pass, so a Step or RunFor stands between an
 * action and its check.
 */
#include "engine/canvas/canvas.h"
#include "engine/device/screen.h"
#include "engine/graphics/flat_mesh.h"
#include "tests/engine/canvas/canvas_test.h"
#include "util/ui/fast_button.h"
#include "util/ui/safe_area_fitter.h"
#include "util/ui/snap_scroll_view.h"
#include "util/ui/ui_simple_rotation.h"
#include "util/util_components.h"

using namespace Engine;
using namespace Quillet::UI;

namespace
{

class UIComponentsTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddUtilComponents(setup.componentTypes); }
};

TEST_F(UIComponentsTest, AFastButtonFiresOnThePressAtMostTwiceASecondAndNeverWhenDisabled)
{
    LoadCanvas(R"({"name": "Go", "components": {"CanvasRect": {"size": 100}, "CanvasImage": {}, "FastButton": {}}})");
    int fired = 0;
    FastButton& button = At<FastButton>("Ui/Go");
    button.Clicked.Subscribe(button, [&] { ++fired; });
    const Vec2 middle = RectOf("Ui/Go").Centre();

    Tap(middle); // within half a second of the start
    // A new button refuses presses for its first half second, as if it had just fired.
    EXPECT_EQ(fired, 0);
    RunFor(0.5f);
    Press(middle);
    EXPECT_EQ(fired, 1); // on the press, before any release
    Release(middle);
    EXPECT_EQ(fired, 1);
    // Only 0.3 s after the press that fired, this tap falls within the half second and is dropped.
    RunFor(0.3f);
    Tap(middle);
    EXPECT_EQ(fired, 1);

    // The wait is over by now, so being disabled is all that can stop the next tap.
    RunFor(0.6f);
    button.SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(fired, 0 + 1);
    button.SetInteractable(true);
    // Fires at once: the tap made while disabled started no new wait.
    Tap(middle);
    EXPECT_EQ(fired, 2);
}

TEST_F(UIComponentsTest, ASpinnerTurnsAtItsSpeedAndKeepsItsAngleInRange)
{
    LoadCanvas(R"({"name": "Wheel", "components": {"CanvasRect": {}, "UISimpleRotation": {"_rotationSpeed": -90}}})");
    const UISimpleRotation& wheel = At<UISimpleRotation>("Ui/Wheel");
    RunFor(1);
    // A second at -90 degrees wraps to 270, and the wheel is one frame of 1/60 s further on: 270 -
    // 1.5 = 268.5.
    EXPECT_NEAR(wheel.Angle(), 270 - 90.0f / 60, 0.1);
    // Ten seconds make 900 degrees, two and a half turns, so an angle that was not wrapped would
    // leave the range.
    RunFor(9);
    EXPECT_GE(wheel.Angle(), 0);
    EXPECT_LE(wheel.Angle(), 360);
}

TEST_F(UIComponentsTest, AMatchScalerFitsItsParentOnceOrSaysWhatIsMissing)
{
    // The parent is 100 by 100. Expand takes the smaller of the two ratios: for 100 by 200,
    // min(100 / 100, 100 / 200) = 0.5. Width and Height use one side alone: 100 / 50 = 2 and 100 /
    // 400 = 0.25.
    const struct
    {
        std::string mode;
        Vec2 size;
        float scale;
    } cases[] = {{"Expand", {100, 200}, 0.5f},
                 {"Expand", {200, 100}, 0.5f},
                 {"Width", {50, 400}, 2},
                 {"Height", {50, 400}, 0.25f}};
    for (const auto& match : cases)
    {
        LoadCanvas(fmt::format(R"({{"name": "Box", "components": {{"CanvasRect": {{"size": 100}}}}, "children": [
            {{"name": "Child", "components": {{"CanvasRect": {{"size": [{}, {}]}},
              "UISimpleRectMatchScaler": {{"_matchMode": "{}"}}}}}}]}})",
                               match.size.x, match.size.y, match.mode));
        Step();
        EXPECT_FLOAT_EQ(Scene::Find("Ui/Box/Child")->LocalScale().x, match.scale) << match.mode;
    }

    // Alone has no parent at all, and Child has one without a rectangle; each must log its own
    // error, naming the object, and nothing more.
    LoadScene(R"([{"name": "Alone", "components": {"UISimpleRectMatchScaler": {}}},
                  {"name": "Box", "children": [{"name": "Child", "components": {"UISimpleRectMatchScaler": {}}}]}])");
    Step();
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(testing::HasSubstr("부모를 찾을 수 없습니다. name: Alone"),
                                                            testing::HasSubstr("부모가 RectTransform 을 가지고 있지 "
                                                                               "않습니다. name: Child")));
}

TEST_F(UIComponentsTest, ASafeAreaFitterFollowsTheSafeAreaOnItsChosenEdges)
{
    LoadCanvas(R"({"name": "Safe", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1]}, "SafeAreaFitter": {}}},
                  {"name": "Sides", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1]},
                                                   "SafeAreaFitter": {"type": "Horizontal"}}})");
    const Int2 size = Screen::Size();
    const auto anchors = [](std::string_view path) { return At<CanvasRect>(path).Anchoring(); };
    EXPECT_EQ(anchors("Ui/Safe").max, Vec2(1));

    // The safe area now starts 20 pixels in from the left and ends 5% short of the screen's
    // height.
    Screen::Instance().Resize(size, {{20, 0}, {Vec2(size) - Vec2(0, 0.05f * static_cast<float>(size.y))}});
    Step();
    // Without a type the fitter follows the vertical edges only: the 20 pixels on the left are
    // ignored, and the top anchor drops to 0.95. The Horizontal one below does the reverse.
    EXPECT_THAT(anchors("Ui/Safe").min, IsNear(Vec2(0, 0)));
    EXPECT_THAT(anchors("Ui/Safe").max, IsNear(Vec2(1, 0.95f)));
    EXPECT_THAT(anchors("Ui/Sides").min, IsNear(Vec2(20.0f / static_cast<float>(size.x), 0)));
    EXPECT_THAT(anchors("Ui/Sides").max, IsNear(Vec2(1, 1)));
}

class SnapScrollTest : public UIComponentsTest
{
protected:
    void SetUp() override
    {
        UIComponentsTest::SetUp();
        // Five cards of 200 with 20 between, the first starting half a spare width in, in a viewport of 400.
        std::string cards;
        for (int i = 0; i < 5; ++i)
            cards += fmt::format(R"({}{{"name": "Card{}", "components": {{"CanvasRect": {{"size": [200, 200]}},
                "CanvasImage": {{}}}}}})",
                                 i == 0 ? "" : ",", i);
        // The content's 1280 is five cards of 200, four gaps of 20 and a padding of 100 at each
        // end. The padding centres the first card in the viewport of 400 at position 0 and the
        // last at position 1.
        LoadCanvas(R"({"name": "View", "components": {"CanvasRect": {"size": [400, 220]}, "CanvasImage": {},
              "RectMask": {}, "SnapScrollView": {"content": "Content", "horizontal": true, "vertical": false,
                "HLG_Contents": "Content", "RTF_Item": "Content/Card0", "_curve": "Linear",
                "_snapLimitVelocity": 50, "_snapLimitDuration": 0.2}},
            "children": [{"name": "Content", "components": {
              "CanvasRect": {"anchors": [0, 0.5], "pivot": [0, 0.5], "size": [1280, 200]},
              "StackLayout": {"direction": "Row", "spacing": 20, "padding": [100, 0, 100, 0]}},
              "children": [)" +
                   cards + "]}]}");
        // Subscribing comes after the load, so the records hold only what the tests themselves
        // cause.
        view = &At<SnapScrollView>("Ui/View");
        view->OnChangeItemIndexEvent.Subscribe(*view, [this](int index) { indexes.push_back(index); });
        view->OnEndedScrollEvent.Subscribe(*view, [this] { ++ended; });
        view->OnBeginScrollEvent.Subscribe(*view, [this] { ++begun; });
    }

    /// Drags the content from the middle by `way` pixels in `frames` frames, and lets go.
    void Drag(float way, int frames)
    {
        const Vec2 start = RectOf("Ui/View").Centre();
        Press(start);
        // Even moves, the last of them landing exactly on `way`; `frames` must be at least 1 for
        // the drag to be gradual.
        for (int frame = 1; frame <= frames; ++frame)
            Move(start + Vec2(way * static_cast<float>(frame) / static_cast<float>(frames), 0));
        for (int frame = 0; frame < 30; ++frame)
            Move(start + Vec2(way, 0)); // held still, so that the release is slow
        Release(start + Vec2(way, 0));
    }

    float Position() const { return view->NormalizedPosition().x; }

    Ref<SnapScrollView> view;
    std::vector<int> indexes;
    int ended = 0;
    int begun = 0;
};

TEST_F(SnapScrollTest, ItemsAreFoundAndASlowReleaseSettlesOnTheNearest)
{
    ASSERT_EQ(view->TotalItemCount(), 5);
    // The content can scroll by 1280 - 400 = 880 and the cards are 220 apart, so each is 220 / 880
    // = 0.25 further on.
    EXPECT_THAT(view->ItemNormals(), testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    // 0.35 * 220 * 4 is 308 canvas units, or 1.4 cards, which the scale factor turns into pixels.
    // The nearest card is number 1, at 0.25.
    Drag(-0.35f * 220 * Canvas::ScaleFactor() * 4, 10); // about 1.4 items to the left
    EXPECT_EQ(begun, 1);
    RunFor(0.3f);
    EXPECT_THAT(indexes, testing::ElementsAre(1));
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(Position(), 0.25f, 1e-4);

    Drag(-10, 5); // back onto the same card: no new index, but a settle all the same
    RunFor(0.3f);
    EXPECT_THAT(indexes, testing::ElementsAre(1));
    EXPECT_EQ(ended, 2);
}

TEST_F(SnapScrollTest, GoingToAnItemAndLockingTheDrag)
{
    view->GoItemPos(3, true);
    // Going to the current item again, or to 7 when the last index is 4, raises no event and moves
    // nothing.
    view->GoItemPos(3, true);
    view->GoItemPos(7, true);
    EXPECT_THAT(indexes, testing::ElementsAre(3));
    EXPECT_NEAR(Position(), 0.75f, 1e-4);

    // Without the instant flag the view scrolls there over time, so the position is checked only
    // after 0.4 s.
    view->GoItemPos(1, false);
    RunFor(0.4f);
    EXPECT_THAT(indexes, testing::ElementsAre(3, 1));
    EXPECT_NEAR(Position(), 0.25f, 1e-3);

    view->SetDragLock(true);
    // The scroll just made may have raised its own end event, so the count is compared with its
    // value here and not with zero.
    const int endedBefore = ended;
    Drag(-300, 10);
    RunFor(0.5f);
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(ended, endedBefore);
}

} // namespace
