/*
 * Puts a balloon before a tilted camera and checks that it slides inside when a screen edge cuts
 * it, but is left alone in the middle or wholly outside. The balloon is moved in world metres and
 * judged in screen pixels, so the test first measures its edges and the scale between the two, and
 * works out its later positions from them.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "game/interface/keep_on_screen.h"
#include "tests/game/stations/station_test.h"

namespace
{

class KeepOnScreenTest : public StationTest
{
protected:
    /// The balloon's left and right edges on the screen, in pixels.
    static std::pair<float, float> Across()
    {
        const Engine::CanvasRect& rect = *Engine::Scene::Find("Stage/Balloon/Balloon")->Get<Engine::CanvasRect>();
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::Rect local = rect.LocalRect();
        // The bounds start inside out, so the first corner replaces both. All four corners are
        // projected, since under a turned camera any of them may be the outermost.
        std::pair<float, float> across{1e9f, -1e9f};
        for (const Engine::Vec2 corner :
             {local.min, local.max, Engine::Vec2(local.min.x, local.max.y), Engine::Vec2(local.max.x, local.min.y)})
        {
            const float x = camera.WorldToScreen(rect.Transform().ToWorld({corner, 0})).x;
            across = {std::min(across.first, x), std::max(across.second, x)};
        }
        return across;
    }

    static Engine::Object& Balloon() { return *Engine::Scene::Find("Stage/Balloon"); }
    static float Width() { return static_cast<float>(Engine::Screen::Size().x); }
};

TEST_F(KeepOnScreenTest, ABalloonCutByAnEdgeSlidesInAndFollowsItsOwnerAgain)
{
    LoadStation(R"(
        {"name": "Camera", "position": [-20, 20, -25], "rotation": [32, 38.7, 0], "components": {"Camera": {}}},
        {"name": "Balloon", "template": "showroom/balloon", "position": [0, 2.5, 0],
         "components": {"KeepOnScreen": {"_rect": "Balloon"}}})");
    Step();
    const auto [middleLeft, middleRight] = Across();
    ASSERT_GT(middleLeft, 0);
    const float balloonWidth = middleRight - middleLeft;
    const Engine::Vec3 placed = Balloon().Position();
    EXPECT_THAT(placed, IsNear(Engine::Vec3(0, 2.5f, 0))) << "in the middle it stays where it was put";

    // Along the screen's right, in metres, far enough that about half of it is cut off at either side.
    const Engine::Transform& view = Engine::Camera::Main()->Transform();
    const Engine::Vec3 across = glm::normalize(view.ToWorld({1, 0, 0}) - view.Position());
    // Projects a step of one metre from the origin and inverts it: 50 pixels to the metre would
    // give 0.02. The balloon hangs at another depth than the origin, so the scale is only
    // approximate for it.
    const float metresPerPixel =
        1 / (Engine::Camera::Main()->WorldToScreen(across).x - Engine::Camera::Main()->WorldToScreen({0, 0, 0}).x);
    const float margin = Width() * KeepOnScreen::kMarginShare;
    for (const float side : {-1.0f, 1.0f})
    {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        const float toEdge = side < 0 ? middleLeft : Width() - middleRight;
        // With the left edge 300 pixels in and a width of 100, the move is 350 pixels, which
        // leaves the balloon from about -50 to 50.
        const Engine::Vec3 cut = placed + across * side * (toEdge + balloonWidth / 2) * metresPerPixel;
        for (int frame = 0; frame < 3; ++frame)
        {
            // Setting the place again every frame, as an owner would, wipes out the last slide, so
            // the same slide has to be found afresh each time.
            Balloon().SetPosition(cut);
            Step();
            const auto [left, right] = Across();
            EXPECT_NEAR(side < 0 ? left : Width() - right, margin, 1) << "just inside, frame " << frame;
        }
        // Left alone, it holds still rather than drifting.
        Step(5);
        // Now each frame starts from the place already slid to; a slide added again would show as
        // drift.
        const auto [left, right] = Across();
        EXPECT_NEAR(side < 0 ? left : Width() - right, margin, 1);
    }

    // Moved wholly off the screen, it stays off, and back in the middle it stands where it is put.
    const Engine::Vec3 away = placed - across * (middleLeft + balloonWidth * 2) * metresPerPixel;
    // Two widths past the edge puts even the balloon's right side about one width outside.
    Balloon().SetPosition(away);
    Step();
    EXPECT_THAT(Balloon().Position(), IsNear(away, 1e-3f));
    Balloon().SetPosition(placed);
    Step();
    EXPECT_THAT(Balloon().Position(), IsNear(placed, 1e-3f));
}

} // namespace
