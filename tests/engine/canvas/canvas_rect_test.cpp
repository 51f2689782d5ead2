/*
 * Checks where rectangles end up on the screen: from anchors, pivots and the safe area, through
 * stack layouts, and in step with the object's own transform. Canvases come from JSON, a change
 * follows, and the resulting rectangle, size or position is compared with the expected figures.
 * Layouts are brought up to date by Step, while a rectangle and its transform agree at once.
 */
#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/device/screen.h"
#include "tests/engine/canvas/canvas_test.h"

using namespace Engine;

namespace
{

using CanvasRectTest = CanvasTest;

TEST_F(CanvasRectTest, AnchorsAndLayoutFollowTheScreen)
{
    LoadCanvas(R"(
        {"name": "Safe", "components": {"CanvasRect": {}, "SafeAreaAnchors": {}}, "children": [
            {"name": "Corner", "active": false,
             "components": {"CanvasRect": {"anchors": 1, "pivot": 1, "position": -20, "size": [100, 60]}}}]},
        {"name": "Bar", "components": {"CanvasRect": {"anchors": [0, 0, 1, 0], "pivot": 0, "size": [0, 100]},
                                       "StackLayout": {"padding": 10, "spacing": 20, "stretches": true}}, "children": [
            {"name": "Fixed", "components": {"CanvasRect": {"size": 80}}},
            {"name": "Rest", "components": {"CanvasRect": {}, "LayoutElement": {"weight": 1}}}]})");
    Scene::Find("Ui")->SetPosition(kZero);
    Step();
    // Anchor and pivot 1 put the top right corner at (720, 1280). The position of -20 moves it to
    // (700, 1260), and the size reaches back to (600, 1200).
    EXPECT_THAT(RectOf("Ui/Safe/Corner"), IsRect(600, 1200, 700, 1260));
    EXPECT_THAT(RectOf("Ui/Bar/Rest"), IsRect(110, 10, 710, 90));

    Screen::Instance().Resize({1000, 640});
    Step();
    // 1000 / 720 is about 1.39 and 640 / 1280 is 0.5, and the smaller one scales the canvas so
    // that it fits both ways.
    EXPECT_EQ(Canvas::ScaleFactor(), 0.5f);
    EXPECT_THAT(RectOf("Ui/Safe/Corner"), IsRect(940, 600, 990, 630));
    EXPECT_THAT(RectOf("Ui/Bar/Fixed"), IsRect(5, 5, 45, 45));
    EXPECT_THAT(RectOf("Ui/Bar/Rest"), IsRect(55, 5, 995, 45));

    Screen::Instance().Resize({720, 1600}, {{0, 0}, {720, 1500}});
    Step();
    // The safe area ends at 1500, so the corner lies 20 below that, while Bar is not under Safe
    // and stays where it was.
    EXPECT_THAT(RectOf("Ui/Safe/Corner"), IsRect(600, 1420, 700, 1480));
    EXPECT_THAT(RectOf("Ui/Bar/Rest"), IsRect(110, 10, 710, 90));
}

TEST_F(CanvasRectTest, AgreesWithItsTransformThroughMovesCopiesAndNewParents)
{
    assets.Write("templates/star.json",
                 R"({"components": {"CanvasRect": {"anchors": [0, 1], "position": [30, -40], "size": 20}}})");
    LoadCanvas(R"({"name": "Box", "components": {"CanvasRect": {"size": 200}}})");
    Object& star = Scene::Instantiate(*SceneReader::FindTemplate("star"), Scene::Find("Ui"));
    CanvasRect& rect = *star.Get<CanvasRect>();
    EXPECT_THAT(star.Position(), IsNear(Vec3(30, 1240, 0)));

    star.SetPosition({100, 1000, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(100, -280)));
    EXPECT_THAT(Scene::Instantiate(star, star.Parent()).Position(), IsNear(Vec3(100, 1000, 0)));

    star.SetParent(Scene::Find("Ui/Box"));
    EXPECT_THAT(star.Position(), IsNear(Vec3(100, 1000, 0)));
    rect.SetAnchoredPosition({0, 0});
    EXPECT_THAT(star.Position(), IsNear(Vec3(260, 740, 0)));

    At<CanvasRect>("Ui/Box").SetSize({400, 200});
    EXPECT_THAT(star.Position(), IsNear(Vec3(160, 740, 0)));
    star.SetLocalEuler({0, 0, 90});
    star.SetLocalScale(Vec3(2));
    // The point is 10 above the star. Undoing the turn of 90 degrees gives (10, 0), and undoing
    // the scale of 2 gives (5, 0).
    EXPECT_THAT(rect.ScreenToLocal({160, 750}), IsNear(Vec2(5, 0)));
    star.SetLocalScale(kZero);
    // A scale of zero cannot be undone, so even the star's own position counts as outside.
    EXPECT_FALSE(rect.ContainsScreenPoint({160, 740}));
}

TEST_F(CanvasRectTest, ALayoutNeverMakesAnItemSmallerThanItsLeast)
{
    LoadCanvas(R"({"name": "Row", "components": {"CanvasRect": {"anchors": 0, "pivot": 0, "size": [100, 20]},
                                                   "StackLayout": {"align": 0}}, "children": [
        {"name": "Wide", "components": {"CanvasRect": {}, "LayoutElement": {"weight": 1, "minSize": [80, 0]}}},
        {"name": "Narrow", "components": {"CanvasRect": {}, "LayoutElement": {"weight": 1}}},
        {"name": "Fixed", "components": {"CanvasRect": {"size": [5, 20]}, "LayoutElement": {"minSize": [10, 30]}}}]})");
    // Fixed is raised from 5 to 10, which leaves 90, or 45 for each weight. Wide is raised to 80,
    // Narrow keeps its 45, and the items run to 135, beyond the row's 100.
    EXPECT_THAT(RectOf("Ui/Row/Wide"), IsRect(0, 0, 80, 0));
    EXPECT_THAT(RectOf("Ui/Row/Narrow"), IsRect(80, 0, 125, 0));
    EXPECT_THAT(RectOf("Ui/Row/Fixed"), IsRect(125, 0, 135, 30));
}

TEST_F(CanvasRectTest, NestedLayoutsFitWhatTheyHoldInTheFrameOfAChange)
{
    LoadCanvas(R"({"name": "List", "components": {
            "CanvasRect": {"anchors": 0, "pivot": 0},
            "StackLayout": {"direction": "Column", "spacing": 10, "align": 0, "fitsContent": true}}, "children": [
        {"name": "Top", "components": {"CanvasRect": {"size": [50, 30]}}},
        {"name": "Row", "components": {"CanvasRect": {}, "StackLayout": {"fitsContent": true}}, "children": [
            {"name": "Text", "components": {"CanvasRect": {"size": 40}, "Label": {},
                                            "LayoutElement": {"textWidth": [20, 300]}}}]}]})");
    // Row takes its height of 40 from Text, and 30 for Top and 10 of spacing make 80.
    EXPECT_THAT(RectOf("Ui/List"), IsRect(0, 0, 50, 80));
    EXPECT_THAT(RectOf("Ui/List/Top"), IsRect(0, 50, 50, 80));

    Scene::Find("Ui/List/Top")->SetSiblingIndex(1);
    Step();
    EXPECT_THAT(RectOf("Ui/List/Top"), IsRect(0, 0, 50, 30));

    auto& label = At<Label>("Ui/List/Row/Text");
    label.SetText("Build a table");
    Scene::Find("Ui/List/Top")->SetActive(false);
    Step();
    // With Top inactive, neither its height nor the spacing counts. The longer text widens Text,
    // Row and List within the one Step.
    EXPECT_THAT(RectOf("Ui/List"), IsRect(0, 0, label.Layout().NaturalWidth(), 40));
    EXPECT_EQ(label.Layout().Scale(), 1);
    EXPECT_EQ(CanvasSystem::Instance().StaleLayouts().Count(), 0);
}

} // namespace

namespace
{

TEST_F(CanvasRectTest, TheSizeDeltaIsWhatARectangleMeasuresBeyondItsAnchors)
{
    LoadCanvas(R"({"name": "Bar", "components": {"CanvasRect": {"anchors": [0, 0, 1, 0], "size": [0, 100]}}})");
    Scene::Find("Ui")->SetPosition(kZero);
    auto& bar = At<CanvasRect>("Ui/Bar");
    EXPECT_EQ(bar.Size(), Vec2(720, 100));
    EXPECT_EQ(bar.SizeDelta(), Vec2(0, 100));

    // The anchors span 720 across and nothing upwards, so the size becomes 720 - 20 by 0 + 50.
    bar.SetSizeDelta({-20, 50});
    Step();
    EXPECT_EQ(bar.Size(), Vec2(700, 50));
    EXPECT_EQ(bar.SizeDelta(), Vec2(-20, 50));
}

} // namespace
