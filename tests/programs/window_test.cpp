#include "tests/programs/driver.h"
#include "tests/programs/virtual_display.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

constexpr Int2 kDesktop{800, 720};
constexpr Int2 kResized{400, 700};

/// Opening a window leaves a few bytes behind in D-Bus and in Mesa's driver, which is unloaded before the sanitizer
/// could tell them by name. The game's own leaks show in the headless runner.
constexpr const char* kNoLeakCheck = "LSAN_OPTIONS=detect_leaks=0";

/// Plays the real window, and the same gestures in the headless runner, which shows what the window must look like.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = display.Xdotool("search --sync --onlyvisible --name ^Tablehop$");
        twin.Do("ready");
    }

    void Press(Vec2 point)
    {
        display.Xdotool(fmt::format("mousemove {:.0f} {:.0f} mousedown 1", point.x, point.y));
        twin.Do(fmt::format("press {:.0f}.5 {:.0f}.5", point.x, point.y));
    }

    void Move(Vec2 point)
    {
        display.Xdotool(fmt::format("mousemove {:.0f} {:.0f}", point.x, point.y));
        twin.Do(fmt::format("move {:.0f}.5 {:.0f}.5", point.x, point.y));
    }

    void Release()
    {
        display.Xdotool("mouseup 1");
        twin.Do("release");
    }

    /// Waits until `area` of the window looks like the twin's, which it did not before the last gesture.
    void ExpectWindowToFollowIn(const Rect& area)
    {
        constexpr double kShareAllowed = 0.02;
        twin.Do("wait 0.5");
        twin.Do("shot " + (folder.Path() / "twin.png").string());
        const Picture wanted = Picture::FromPng(folder.Path() / "twin.png");
        const auto isWanted = [&](const Picture& picture) {
            return picture.ShareUnlike(wanted, area.min, area.max) < kShareAllowed;
        };
        ASSERT_TRUE(before.pixels.empty() || !isWanted(before)) << "the gesture changed nothing";

        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isWanted(before = display.Screenshot()))
        {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << game.Errors();
            std::this_thread::sleep_for(50ms);
        }
    }

    TempFolder folder;
    VirtualDisplay display{kDesktop};
    Process game{display.On({kNoLeakCheck, TABLEHOP_GAME, "--data-dir", folder.Path() / "window"})};
    Driver twin{folder.Path() / "twin", {"--size", fmt::format("{}x{}", kResized.x, kResized.y)}};
    std::string window;
    Picture before;
};

TEST_F(WindowTest, ItAnswersAPressAndADragAndEndsCleanlyOnSigterm)
{
    // Being tiny and being hidden on the way do no harm. This desktop has no window manager to give the focus back
    // to a window brought back, so the test does that.
    display.Xdotool(fmt::format("windowsize --sync {0} 1 1 sleep 0.3 windowunmap --sync {0} sleep 0.3 windowmap "
                                "--sync {0} windowfocus --sync {0}",
                                window));
    display.Xdotool(fmt::format("windowmove {0} 0 0 windowsize --sync {0} {1} {2}", window, kResized.x, kResized.y));
    const Rect button = twin.RectOf("Button", "SettingsButton");
    ASSERT_NO_FATAL_FAILURE(ExpectWindowToFollowIn({button.At(Vec2(0.2f)), button.At(Vec2(0.8f))}));

    Press(button.Centre());
    Release();
    // A drag on the floor brings up the stick under the finger and walks the player, the camera after it.
    const Rect stick = twin.RectOf("Joystick", "Interface/Joystick");
    const Vec2 finger = stick.At({0.5f, 0.3f});
    Press(finger);
    Move(finger + Vec2(0, -40));
    // Only the middle of the knob: round it the world shows, and the player walks on in real time meanwhile.
    const Rect knob = twin.RectOf("CanvasImage", "Joystick/Ring/Knob");
    ASSERT_NO_FATAL_FAILURE(ExpectWindowToFollowIn({knob.At(Vec2(0.35f)), knob.At(Vec2(0.65f))}));
    Release();

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(twin.Wait(), 0) << twin.Errors();
    EXPECT_THAT(game.Errors(), testing::Not(testing::ContainsRegex("Error|Exception")));
}

TEST(NoWindowTest, NoDisplayOrNoOpenGlIsOneLineAndAFailure)
{
    const TempFolder folder;
    const VirtualDisplay display(kDesktop);
    const std::pair<std::string, std::string> cases[] = {
        {"--unset=DISPLAY", "there is no display"},
        {"DISPLAY=:9999", "the display cannot be opened"},
        {"__EGL_VENDOR_LIBRARY_DIRS=/nowhere", "this display has no OpenGL ES"},
    };
    for (const auto& [change, message] : cases)
    {
        Process game(display.On({kNoLeakCheck, "env", change, TABLEHOP_GAME, "--data-dir", folder.Path()}));
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("tablehop: " + message + "[^\n]*\n"));
    }
}

} // namespace
