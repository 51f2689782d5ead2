/*
 * Loads the showroom's templates, draws them and counts the pixels of given colours inside the
 * rectangle that a label reports. A label whose drawing and ScreenRect disagree, or whose text or
 * outline is lost, falls below the expected count. Each test takes a Step before its picture, so
 * that the layout has caught up with the changes.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/label.h"
#include "engine/device/screen.h"
#include "tests/support/picture_test.h"

using namespace Engine;

namespace
{

class InterfacePictureTest : public PictureTest
{
protected:
    /// How many pixels of `rect` have that colour.
    static int Count(const Image& picture, const Rect& rect, std::string_view hex)
    {
        const auto matcher = IsColor(hex, 6);
        int count = 0;
        // The upper bounds are left out. Nothing is cut to the picture, so `rect` has to lie
        // within it.
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
                count += matcher.Matches(picture.At({x, y})) ? 1 : 0;
        return count;
    }
};

TEST_F(InterfacePictureTest, ATitleIsWhiteInItsOutlineOnEveryShapeOfScreen)
{
    LoadScene(R"([{"template": "showroom/interface"}])");
    AddGameCamera();
    Scene::Find("Interface/Settings")->SetActive(true);
    // Three sizes share the shape 9 by 16, and one is wider than high.
    for (const Int2 size : {Int2(720, 1280), Int2(540, 960), Int2(1400, 800), Int2(1440, 2560)})
    {
        Screen::Instance().Resize(size);
        Step();
        const Image picture = Shoot(fmt::format("settings_{}x{}", size.x, size.y));
        const Rect title = At<Label>("Interface/Settings/Panel/Title").ScreenRect();
        // The limits are shares of the area, so the same ones hold for small and large screens.
        const float area = title.Size().x * title.Size().y;
        EXPECT_GT(Count(picture, title, "#FFFFFF"), 0.15f * area);
        EXPECT_GT(Count(picture, title, "#0B6E74"), 0.2f * area);
        // Clicked after the picture, so that the next size is applied to a dropdown that has just
        // been used.
        At<Dropdown>("Interface/Settings/Panel/Rows/Language/Dropdown").OnClick({});
    }
}

TEST_F(InterfacePictureTest, ALabelInTheWorldIsDrawnWhereItSaysItIs)
{
    LoadScene(R"([{"template": "showroom/interface"}, {"template": "showroom/balloon", "position": [1, 2, 0]}])");
    Object& balloon = *Scene::Find("balloon");
    // Turned like the camera, so that the label faces it squarely.
    balloon.SetRotation(AddGameCamera().Transform().Rotation());
    Step();

    const auto& order = At<Label>("balloon/Balloon/Order");
    const Image picture = Shoot("hud");
    EXPECT_TRUE(order.IsVisible());
    EXPECT_GT(Count(picture, order.ScreenRect(), "#17B3B0"), 50);
    EXPECT_GT(Count(picture, order.ScreenRect(), "#4A2B2E"), 200);

    balloon.SetLocalScale(kZero);
    Draw();
    EXPECT_FALSE(order.IsVisible());
    balloon.SetLocalScale(kOne);
    // Seen from the origin this is as far again beyond the camera, and so behind a camera that
    // looks towards the origin.
    balloon.SetPosition(2.0f * Camera::Main()->Transform().Position());
    EXPECT_FALSE(order.IsVisible());
}

} // namespace
