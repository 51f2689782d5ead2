/*
 * Tests three small interface parts: the safe area's rectangle, an image dragged within bounds,
 * and steady rotation. The first is a pure calculation and needs no world; the other two run in a
 * loaded scene with the game's components registered. The rotation test shares the drag fixture,
 * which holds nothing specific to dragging.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/scene/scene.h"
#include "game/game_components.h"
#include "game/interface/drag_image.h"
#include "game/interface/safe_area.h"
#include "tests/support/world_test.h"

using namespace Engine;

TEST(SafeAreaTest, EachFlagKeepsClearOfItsOwnEdgeOnly)
{
    // A screen of 100 x 200 whose bottom 10 and top 20 pixels are covered, with 5 on each side.
    const Rect safe{{5, 10}, {95, 180}};
    const Vec2 screen{100, 200};
    struct Case
    {
        bool upper = false;
        bool under = false;
        Rect area;
    };
    // Either flag alone also keeps the sides clear, from 5 to 95; only with both off does the area
    // cover the full 0 to 100.
    for (const Case& c : {Case{true, true, safe}, Case{true, false, {{5, 0}, {95, 180}}},
                          Case{false, true, {{5, 10}, {95, 200}}}, Case{false, false, {{0, 0}, {100, 200}}}})
    {
        const Rect area = SafeArea::AreaFor(safe, screen, c.upper, c.under);
        EXPECT_EQ(area.min, c.area.min) << c.upper << c.under;
        EXPECT_EQ(area.max, c.area.max) << c.upper << c.under;
    }
}

namespace
{

class DragImageTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }
};

} // namespace

TEST_F(DragImageTest, AHorizontalImageKeepsItsHeightAndStopsAtItsBound)
{
    LoadScene(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Image", "components": {"CanvasRect": {"size": 100},
         "DragImage": {"vertical": false, "bound": [-50, -20, 50, 20]}}}]}])");
    Step();
    auto& image = At<DragImage>("Canvas/Image");
    CanvasRect& rect = *image.imageTransform;

    image.OnPointerDown({.position = {300, 300}});
    // The bound allows 20 upwards, so a height of 0 comes from the vertical flag, not from the
    // bound.
    image.OnDrag({.position = {320, 360}});
    EXPECT_GT(rect.AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0) << "a horizontal image never moves up or down";
    for (int step = 0; step < 20; ++step)
        image.OnDrag({.position = {340.0f + 20 * static_cast<float>(step), 360}});
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 50) << "held at the bound";
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
}

using RotationTest = DragImageTest;

TEST_F(RotationTest, ItTurnsAboutItsOwnAxesOrTheWorlds)
{
    // Under a parent lying on its side the spinner's own up is the world's right.
    for (const std::string mode : {"", R"(, "_rotateMode": "World")"})
    {
        LoadScene(R"([{"name": "Tilted", "rotation": [0, 0, -90], "children": [{"name": "Spinner", "components":
            {"UIRotation": {"_rotateVector": [0, 180, 0], "_rotateDuration": 2)" +
                  mode + "}}}]}]");
        // One of two seconds turns half of 180, so 90 degrees. About its own up, which is the
        // world's right, forward ends pointing down; about the world's up it ends pointing right.
        RunFor(1);
        const Vec3 forward = Scene::Find("Tilted/Spinner")->Forward();
        EXPECT_THAT(forward, IsNear(mode.empty() ? -kUp : kRight, 0.01f)) << mode;
    }
}
