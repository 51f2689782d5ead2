/*
 * Checks the frame rate meter and the saving of screenshots. The meter is driven by exact frame
 * lengths from the manual clock, so its minimum, maximum and average can be foretold. Its settings
 * and results are static, while the object that measures and draws lives in the scene as
 * "[FrameHelper]". Screenshots are rendered through a real camera into the test's folder and
 * judged by their PNG headers, and each refused request must log one error and write no picture.
 */
#include "engine/canvas/label.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "tests/support/picture_test.h"
#include "util/diagnostics/frame_helper.h"
#include "util/diagnostics/screen_shot_util.h"

#include <fstream>

using namespace Engine;
using Quillet::Util::FrameHelper;
using Quillet::Util::ScreenShotUtil;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using FrameHelperTest = WorldTest;

TEST_F(FrameHelperTest, TheWarmUpDropsOutAndTheAverageReportsWholeFrameMoves)
{
    FrameHelper::Init(true, 3);
    Step(3);
    FrameHelper::Init(false, 0); // the meter started averaging, and a second one is not made
    EXPECT_EQ(Scene::Find("[FrameHelper]")->Components().size(), 1);
    EXPECT_TRUE(FrameHelper::ValidAvgFPS);
    // 300 and 0 are still the starting values: the warm-up frames have filled the average but not
    // touched the extremes. The next frame is the first to move them.
    EXPECT_FLOAT_EQ(FrameHelper::MinFPS, 300);
    EXPECT_FLOAT_EQ(FrameHelper::MaxFPS, 0);
    EXPECT_NEAR(FrameHelper::AvgFPS, 60, 0.01);
    Step();
    EXPECT_NEAR(FrameHelper::MaxFPS, 60, 0.01);

    std::vector<float> reported;
    FrameHelper::AddOnChangeFrameListener(*Scene::Find("[FrameHelper]"), [&](float fps) { reported.push_back(fps); });
    // The clock and the world must advance by the same amount, as in `Step`, but here with a free
    // frame length.
    const auto frameOf = [this](float seconds) {
        clock.Advance(seconds);
        world->Step(seconds);
    };
    // 59.5 is less than one frame per second away from 60, so no report is due. 58.9 is 1.1 away
    // and is reported, once only, although three frames run at that rate.
    for (int i = 0; i < 3; ++i)
        frameOf(1 / 59.5f);
    EXPECT_THAT(reported, testing::IsEmpty());
    for (int i = 0; i < 3; ++i)
        frameOf(1 / 58.9f);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_NEAR(reported[0], 58.9, 0.01);
    EXPECT_NEAR(FrameHelper::MinFPS, 58.9, 0.01);
}

TEST_F(FrameHelperTest, TheOverlayShowsTheRatesInTheTopLeftCorner)
{
    FrameHelper::Init(false, 0);
    Step();
    EXPECT_FALSE(Scene::Find("[FrameHelper]/Overlay"));
    FrameHelper::Visible = true;
    Step(2);
    const Ref<Object> overlay = Scene::Find("[FrameHelper]/Overlay");
    ASSERT_TRUE(overlay);
    std::vector<std::string> texts;
    for (Object& line : overlay->Children())
        texts.push_back(line.Get<Label>()->Text());
    EXPECT_THAT(texts, ElementsAre("60 FPS", "60 FPS (MIN)", "60 FPS (MAX)"));
    const Rect first = overlay->Children().begin().child->Get<Label>()->Rectangle().ScreenRect();
    EXPECT_NEAR(first.min.x, 15, 0.5);
    EXPECT_NEAR(first.max.y, static_cast<float>(Screen::Size().y) - 15, 0.5);

    // The flag is static and outlives this world, so this also leaves it off for later tests. The
    // overlay is only made inactive, so the reference to it stays good.
    FrameHelper::Visible = false;
    Step();
    EXPECT_FALSE(overlay->IsActive());
}

using ScreenShotTest = PictureTest;

/// The width and height that a PNG file's header gives.
Int2 PngSize(const std::filesystem::path& file)
{
    // A PNG starts with 8 signature bytes, then the header chunk's length and type, 4 bytes each.
    // Width and height follow at 16 and 20, so 24 bytes are needed. A missing or short file gives
    // (0, 0).
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG")
        return Int2(0);
    // Big-endian: 0, 0, 0, 64 reads as 64. The casts to unsigned keep a byte above 127 from being
    // sign-extended over the others.
    const auto number = [&](size_t at) {
        return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
               (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    };
    return {number(16), number(20)};
}

TEST_F(ScreenShotTest, WritesASquarePictureIntoTheFolderAndNowhereElse)
{
    Camera& camera = AddGameCamera();
    const std::string folder = (assets.Path() / "shots").string();
    // The folder does not exist yet, and a trailing slash makes no difference. "first" gets .png
    // added, while "second.png.old" is kept as it is.
    ScreenShotUtil::SaveScene(folder + "/", "first", camera, 64);
    EXPECT_EQ(PngSize(assets.Path() / "shots/first.png"), Int2(64, 64));
    ScreenShotUtil::SaveScene(folder, "second.png.old", camera, 32);
    EXPECT_EQ(PngSize(assets.Path() / "shots/second.png.old"), Int2(32, 32));

    const struct
    {
        std::string folder, name;
        bool hasCamera;
        std::string message;
    } refused[] = {
        {"", "a", true, "폴더 경로가 정상적이지 않습니다."},
        {folder, "", true, "파일 이름이 지정되지 않았습니다."},
        {folder, "../escaped", true, "파일 이름이 폴더 밖을 가리킵니다. name: ../escaped"},
        {folder, "..", true, "파일 이름이 폴더 밖을 가리킵니다."},
        {folder, "/tmp/elsewhere", true, "파일 이름이 폴더 밖을 가리킵니다."},
        {folder, "a\\..\\b", true, "파일 이름이 폴더 밖을 가리킵니다."},
        {folder, "a", false, "카메라가 지정되지 않았습니다."},
    };
    for (const auto& refusal : refused)
    {
        ScreenShotUtil::SaveScene(refusal.folder, refusal.name, refusal.hasCamera ? Ref<Camera>(&camera) : nullptr, 16);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal.message))) << refusal.name;
    }
    // This is where "../escaped" would land, seen from the shots folder.
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "escaped.png"));
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "shots/a.png"));
}

} // namespace
