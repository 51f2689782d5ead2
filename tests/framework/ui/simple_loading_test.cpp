/*
 * Drives the loading covers through time: a full-screen cover that fades, and a partial one that
 * shows and hides at once and may carry a turning icon. SimpleLoading is static and builds its
 * view from a template at first use, with colours, pictures and times from a settings asset. The
 * full cover has priority over the partial one. Each fade owes its caller one callback, even when
 * it is cut short, and tests advance frames to reach it. Further fixtures take away the game's
 * assets or compare rendered pixels.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/sprites/sprite.h"
#include "framework/framework_components.h"
#include "framework/ui/simple_loading.h"
#include "framework/ui/simple_loading_view.h"
#include "tests/support/picture_test.h"

using namespace Quillet::Util;
using testing::ElementsAre;

namespace
{

class SimpleLoadingTest : public WorldTest
{
protected:
    // The view component has to be registered before the world starts, or its template could not
    // be built.
    void Configure(Engine::WorldSetup& setup) override { Quillet::AddFrameworkComponents(setup.componentTypes); }

    static SimpleLoadingView& View() { return *SimpleLoading::View(); }
    static float Opacity() { return View().FullOfScreenParts().CanvasGroup->Alpha(); }
    static bool IsCoverShown() { return View().FullOfScreenParts().Self->IsActive(); }
    static bool IsPartShown() { return View().PartsOfScreenParts().Self->IsActive(); }
    static Engine::Transform& Icon() { return View().PartsOfScreenParts().ThumbnailRtf->Transform(); }

    /// A callback that counts its calls.
    static Engine::Callback<> Counting(int& calls)
    {
        // The counter is captured by reference, so it must outlive the fade that holds the
        // callback.
        return [&calls] { ++calls; };
    }
};

TEST_F(SimpleLoadingTest, NothingIsShownOrMadeBeforeTheFirstUse)
{
    // Asking for visibility must not build the view, as the two checks after it confirm.
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(SimpleLoading::View());
    EXPECT_FALSE(Engine::Scene::Find("SimpleLoadingView"));
    EXPECT_EQ(SimpleLoading::SettingsPath(), "Quillet/SimpleLoadingSettings");

    int hidden = 0;
    // Even a hide with nothing shown builds the view, here with both covers off and the opacity at
    // 0.
    SimpleLoading::HideFullOfScreen(Counting(hidden));
    EXPECT_EQ(hidden, 1) << "there was nothing to hide";
    ASSERT_TRUE(SimpleLoading::View());
    EXPECT_FALSE(IsCoverShown());
    EXPECT_FALSE(IsPartShown());
    EXPECT_EQ(Opacity(), 0);
}

TEST_F(SimpleLoadingTest, TheCoverFadesInAndOutAndCallsBackOnceAtTheEnd)
{
    int shown = 0;
    SimpleLoading::ShowFullOfScreen(Counting(shown));
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(IsCoverShown());
    RunFor(0.15f);
    // Halfway through the 0.3 seconds run here the fade is under way but not complete, hence the
    // wide tolerance.
    EXPECT_NEAR(Opacity(), 0.6f, 0.1f);
    EXPECT_EQ(shown, 0);

    int again = 0;
    // The second call does not restart the fade or replace its callback. Its own callback comes at
    // once, although the cover is not yet opaque, and the first one still waits for the end.
    SimpleLoading::ShowFullOfScreen(Counting(again));
    EXPECT_EQ(again, 1) << "already shown";
    RunFor(0.15f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Opacity(), 1);

    int hidden = 0;
    SimpleLoading::HideFullOfScreen(Counting(hidden));
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen()) << "from the start of the fade-out";
    // The object has to stay active while it fades out, so visibility as reported and the active
    // state differ until the end.
    EXPECT_TRUE(IsCoverShown());
    RunFor(0.3f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Opacity(), 0);
    EXPECT_FALSE(IsCoverShown());
    EXPECT_EQ(shown, 1);
}

TEST_F(SimpleLoadingTest, AHideDuringTheFadeInEndsItAndFadesOutFromWhereItWas)
{
    int shown = 0;
    int hidden = 0;
    SimpleLoading::ShowFullOfScreen(Counting(shown));
    RunFor(0.1f);
    const float reached = Opacity();
    ASSERT_GT(reached, 0.2f);

    SimpleLoading::HideFullOfScreen(Counting(hidden));
    // The show was cut short, yet its callback is called during the hide, so whoever waits for it
    // can go on.
    EXPECT_EQ(shown, 1);
    // The fade-out starts from the opacity reached; a jump to 1 would flash on the screen.
    EXPECT_EQ(Opacity(), reached);
    Step();
    EXPECT_LT(Opacity(), reached);
    EXPECT_GT(Opacity(), 0);

    // A callback that starts the next fade hands its own callback on, to be called once.
    int reshown = 0;
    // This show interrupts the running fade-out, so the pending hidden callback is called now. The
    // lambda itself runs when the fade-in ends and starts a hide from inside the callback, which
    // must not make the callback run again.
    SimpleLoading::ShowFullOfScreen([&reshown] {
        ++reshown;
        SimpleLoading::HideFullOfScreen();
    });
    EXPECT_EQ(hidden, 1);
    // Long enough for both the fade-in and the fade-out that its callback starts.
    RunFor(0.6f);
    EXPECT_EQ(reshown, 1);
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(IsCoverShown());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SimpleLoadingTest, ThePartialCoverGivesWayToTheFullOne)
{
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(IsPartShown());

    SimpleLoading::ShowFullOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(IsPartShown());

    // While the full cover is up, a request for the partial one is dropped and not kept for later.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(IsPartShown());

    SimpleLoading::HideFullOfScreen();
    // The full cover is still fading out, but it stopped counting as visible when the hide began,
    // so the partial one may show again.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(IsPartShown());
}

TEST_F(SimpleLoadingTest, TheIconTurnsClockwiseOnceASecondAndStartsUprightEachTime)
{
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.25f);
    // The icon's top has come round to its right.
    const Engine::Vec3 top = Icon().ToWorld({0, 10, 0}) - Icon().Position();
    // A quarter of a second is a quarter turn, 90 degrees clockwise: the point 10 above the centre
    // moves to 10 right of it, times the icon's scale. The tolerance leaves room for time passing
    // in whole frames.
    EXPECT_NEAR(top.x, 10 * Icon().Scale().x, 1.5f);
    EXPECT_NEAR(top.y, 0, 1.5f);

    RunFor(1);
    EXPECT_NEAR(Icon().ToWorld({0, 10, 0}).x - Icon().Position().x, 10 * Icon().Scale().x, 1.5f) << "a turn later";

    SimpleLoading::HidePartsOfScreen();
    Step(5);
    SimpleLoading::ShowPartsOfScreen();
    // From upright, less the first frame's turn, which comes at once.
    EXPECT_THAT(Icon().LocalEuler(), IsNear(Engine::Vec3(0, 0, -360 * kFrame), 0.01f));
}

TEST_F(SimpleLoadingTest, TheSettingsGiveTheColoursThePictureAndTheTimes)
{
    assets.Write("settings/Quillet/SimpleLoadingSettings.json", R"({
        "fullOfScreen": {"dimdColor": "#112233", "thumbnail": "logo_cup", "duration_show": 1, "duration_hide": 0},
        "partsOfScreen": {"dimdColor": "#44556680", "loadingIcon": "star", "directingStyle": "HeartBeat"}})");
    // The restart follows the write so that the new run finds these settings.
    Restart();

    int shown = 0;
    SimpleLoading::ShowFullOfScreen(Counting(shown));
    const SimpleLoadingView::ScreenInfo& full = View().FullOfScreenParts();
    EXPECT_EQ(full.Dimd->Color(), Engine::Color::FromHex("#112233"));
    EXPECT_TRUE(full.Thumbnail->Owner().IsActive());
    EXPECT_EQ(full.Thumbnail->Sprite(), Engine::Resources::Load<Engine::Sprite>("logo_cup"));
    // The configured fade lasts 1 second: at 0.9 the callback is still due, and at 1.1 it has
    // come.
    RunFor(0.9f);
    EXPECT_EQ(shown, 0);
    RunFor(0.2f);
    EXPECT_EQ(shown, 1);

    int hidden = 0;
    SimpleLoading::HideFullOfScreen(Counting(hidden));
    // With a duration of 0 the whole hide, callback included, finishes inside the call, with no
    // frame in between.
    EXPECT_EQ(hidden, 1) << "a fade of no time ends in its first step";
    EXPECT_FALSE(IsCoverShown());

    const SimpleLoadingView::ScreenInfo& part = View().PartsOfScreenParts();
    EXPECT_EQ(part.Dimd->Color(), Engine::Color::FromHex("#44556680"));
    EXPECT_EQ(part.Thumbnail->Sprite(), Engine::Resources::Load<Engine::Sprite>("star"));
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.5f);
    EXPECT_THAT(Icon().LocalEuler(), IsNear(Engine::Vec3(0), 0.01f)) << "a heartbeat icon stays still";
}

/// A world with none of the game's assets but a plain view.
class BareLoadingTest : public SimpleLoadingTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override
    {
        SimpleLoadingTest::Configure(setup);
        // The test's own folder replaces the game's folders, so an asset that a test does not
        // write cannot be found.
        setup.assetFolders = {assets.Path()};
    }

    void WritePlainView() const
    {
        // The view's fields name their objects by path from the root, such as Full/Dimd. The full
        // part names no thumbnail and the partial one no dimd, so the view has to manage without
        // them.
        assets.Write("templates/SimpleLoadingView.json", R"({
            "components": {"Canvas": {}, "SimpleLoadingView": {
                "fullOfScreen": {"self": "Full", "canvasGroup": "Full", "dimd": "Full/Dimd"},
                "partsOfScreen": {"self": "Part", "thumbnail": "Part/Icon", "thumbnailRtf": "Part/Icon"}}},
            "children": [
                {"name": "Full", "components": {"CanvasRect": {}, "CanvasGroup": {}},
                 "children": [{"name": "Dimd", "components": {"CanvasRect": {}, "CanvasImage": {"color": "#808080"}}}]},
                {"name": "Part", "components": {"CanvasRect": {}},
                 "children": [{"name": "Icon", "components": {"CanvasRect": {}, "CanvasImage": {}}}]}]})");
    }
};

TEST_F(BareLoadingTest, WithoutItsSettingsTheViewKeepsItsOwnLooksAndTheDefaultTimes)
{
    WritePlainView();
    Restart();
    int shown = 0;
    // With no time passing, the hide cuts the first show short and so brings its callback, and the
    // second show then cuts the hide short. That accounts for the count of 1 below, while the
    // second show is still fading.
    SimpleLoading::ShowFullOfScreen(Counting(shown));
    SimpleLoading::HideFullOfScreen();
    SimpleLoading::ShowFullOfScreen(Counting(shown));
    EXPECT_EQ(TakeErrors().size(), 3u) << "tried again at each call";
    EXPECT_EQ(View().FullOfScreenParts().Dimd->Color(), Engine::Color::FromHex("#808080"));
    RunFor(0.2f);
    EXPECT_EQ(shown, 1);
    // The second callback falls between 0.2 and 0.3 seconds, which brackets the default fade time.
    RunFor(0.1f);
    EXPECT_EQ(shown, 2);

    SimpleLoading::HideFullOfScreen();
    RunFor(0.3f);
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.5f);
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_THAT(Icon().LocalEuler(), IsNear(Engine::Vec3(0), 0.01f)) << "no style, no movement";
    // The later calls have logged the absent settings again. Taking those errors keeps the fixture
    // from failing the test over them.
    TakeErrors();
}

TEST_F(BareLoadingTest, WithoutItsTemplateNothingIsShownAndEveryCallbackComesAtOnce)
{
    // Empty settings do load, so the errors below concern the view template alone.
    assets.Write("settings/Quillet/SimpleLoadingSettings.json", "{}");
    assets.Write("templates/Broken.json", "{}");
    Restart();

    int calls = 0;
    SimpleLoading::ShowFullOfScreen(Counting(calls));
    SimpleLoading::HideFullOfScreen(Counting(calls));
    SimpleLoading::ShowPartsOfScreen();
    // The callbacks come although nothing can be shown, so a game that waits for a cover does not
    // hang.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    // One error for each of the three calls, as the template is looked for again each time.
    EXPECT_THAT(TakeErrors(), ElementsAre("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.",
                                          "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.",
                                          "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다."));

    // A template without the view is destroyed again.
    assets.Write("templates/SimpleLoadingView.json", R"({"components": {"CanvasRect": {}}})");
    // This time the template loads but lacks the view component, which gives a different error,
    // and the callback still comes.
    Restart();
    SimpleLoading::ShowFullOfScreen(Counting(calls));
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("[SimpleLoading.InitView] 뷰 생성에 실패했습니다."));
    // The rejected object is destroyed with the step, so the search for it has to wait for one.
    Step();
    EXPECT_FALSE(Engine::Scene::Find("SimpleLoadingView"));
}

class SimpleLoadingPictureTest : public PictureTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override
    {
        PictureTest::Configure(setup);
        Quillet::AddFrameworkComponents(setup.componentTypes);
    }
};

TEST_F(SimpleLoadingPictureTest, TheCoversLieOverTheScreen)
{
    LoadScene(R"([{"name": "Screen", "components": {"Canvas": {}, "CanvasRect": {}}, "children": [
        {"name": "Back", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1]}, "CanvasImage": {"color": "#FFF1D6"}}}]}])");

    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.1f);
    const Engine::Image partial = Shoot("loading_partial");
    // The box is the backdrop of the partial cover, and the sample points are taken relative to it
    // and not to the screen.
    const Engine::Rect box = SimpleLoading::View()->PartsOfScreenParts().Dimd->Rectangle().ScreenRect();
    EXPECT_THAT(partial.At({10, 10}), IsColor("#FFF1D6")) << "the rest of the screen shows through";
    EXPECT_THAT(partial.At(Engine::Int2(box.min + 12.0f)), testing::Not(IsColor("#FFF1D6", 20)));
    // The icon's arc ran from its top to its right, and has turned on by a tenth of a turn.
    EXPECT_THAT(partial.At(Engine::Int2(box.Centre() + Engine::Vec2(35, 6))), IsColor("#FFC72E", 40));
    EXPECT_THAT(partial.At(Engine::Int2(box.Centre() + Engine::Vec2(-35, 6))), testing::Not(IsColor("#FFC72E", 40)));

    SimpleLoading::ShowFullOfScreen();
    // Time enough for the fade to finish, so that the colour below is the cover's own and not a
    // blend.
    RunFor(0.5f);
    const Engine::Image full = Shoot("loading_full");
    EXPECT_THAT(full.At({10, 10}), IsColor("#2A1A1C"));
    // The partial cover was drawn here before; the plain colour shows that nothing of its box or
    // icon remains.
    EXPECT_THAT(full.At(Engine::Int2(box.Centre())), IsColor("#2A1A1C"));
}

TEST_F(SimpleLoadingPictureTest, ThePictureLiesInTheMiddleOfTheCover)
{
    // Written ahead of the first show, since that is when the view is made.
    assets.Write("settings/Quillet/SimpleLoadingSettings.json",
                 R"({"fullOfScreen": {"dimdColor": "#17B3B0", "thumbnail": "logo_duck"}})");
    LoadScene("[]");
    SimpleLoading::ShowFullOfScreen();
    RunFor(0.5f);
    const Engine::Image picture = Shoot("loading_picture");
    EXPECT_THAT(picture.At({10, 10}), IsColor("#17B3B0"));
    // The corner has the cover's colour and the middle does not, so the picture is centred and
    // does not fill the screen.
    EXPECT_THAT(picture.At({360, 640}), testing::Not(IsColor("#17B3B0", 20)));
}

} // namespace
