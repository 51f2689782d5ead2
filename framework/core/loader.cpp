/*
 * Drives the loading screen from the logo to the opened game scene. `Start` launches `Run`, which
 * picks the logo layout and waits for `Loading`; that routine fades the logo, waits for the app,
 * opens the next scene and fills the gauge. The gauge follows one countdown, which every stage
 * after the fade lowers. `Run` then notifies the listeners, sets the shared done flag and destroys
 * the object. The flag and the scene index are static, so they are reset between runs.
 */
#include "framework/core/loader.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sprites/sprite.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/ad_test_ui.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/core/app.h"
#include "framework/core/build_setting.h"

namespace Quillet::Core
{
namespace
{

using Engine::NextFrame;

/// More fingers than this on the screen open the ad test panel of a development build.
constexpr size_t kTestPanelFingers = 2;

// Set by `Run` at its very end and read through `IsDone`.
bool isDone = false;

// Switches both the object and its opacity, as a layout that was left transparent in the scene
// would stay invisible if merely activated.
void ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool isShown)
{
    if (!group)
        return;
    group->Owner().SetActive(isShown);
    group->SetAlpha(isShown ? 1 : 0);
}

} // namespace

int Loader::NextSceneIdx = 1;

namespace
{

// Statics outlive a run, so without this a second run in the same process would begin with loading
// already done and the last run's scene index.
const Engine::RunState forgetLoading([] {
    isDone = false;
    Loader::NextSceneIdx = 1;
});

} // namespace

void LogoInfo::Fields(Engine::FieldList& fields)
{
    fields("_animator", _animator);
    fields("_mainLogo", _mainLogo);
    fields("_subLogos", _subLogos);
}

void LogoQuilletOnly::Fields(Engine::FieldList& fields)
{
    fields("_canvasGroup", _canvasGroup);
    fields("_quillet", _quillet);
}

void LogoWithPartner::Fields(Engine::FieldList& fields)
{
    fields("_canvasGroup", _canvasGroup);
    fields("_quillet", _quillet);
    fields("_partner", _partner);
}

bool Loader::IsDone()
{
    return isDone;
}

Engine::Event<>& Loader::OnLoadComplete()
{
    // Created on first use, so listeners can subscribe before any loader exists.
    static Engine::Event<> complete;
    return complete;
}

void Loader::Fields(Engine::FieldList& fields)
{
    Component::Fields(fields);
    fields("_loadingGauge", _loadingGauge);
    fields("_bar", _bar);
    fields("_loadingMessage", _loadingMessage);
    fields("_loadingMessageSprites", _loadingMessageSprites);
    fields("_logoQuilletOnly", _logoQuilletOnly);
    fields("_logoWithParnter", _logoWithParnter);
}

void Loader::Start()
{
    _isDev = BuildTools::BuildSetting::IS_DEV();
    // `Update` serves only the test panel, so other builds do not pay for it on each frame.
    SetUpdating(_isDev);
    StartRoutine("Run", Run());
}

void Loader::Update()
{
    // Three touches are enough, and the call repeats on each frame while they stay down.
    if (Engine::Input::Touches().size() > kTestPanelFingers)
        Ads::AdTestUI::Create();
}

Engine::Routine Loader::Run()
{
    // `LoadScene` is called from this object's own routine, which must survive the change of scene
    // to finish the gauge and raise the event.
    Owner().MakePersistent();

    Engine::List<Engine::Ref<Engine::Animator>> animators;
    Engine::Ref<Engine::CanvasGroup> logo;
    // The build setting alone decides the layout: without a partner sprite the maker's logo stands
    // alone.
    if (const Engine::Asset<Engine::Sprite> partner = BuildTools::BuildSetting::PartnerLogo(); !partner)
    {
        ShowGroup(_logoQuilletOnly._canvasGroup, true);
        ShowGroup(_logoWithParnter._canvasGroup, false);
        animators.Add(_logoQuilletOnly._quillet._animator);
        logo = _logoQuilletOnly._canvasGroup;
    }
    else
    {
        ShowGroup(_logoQuilletOnly._canvasGroup, false);
        ShowGroup(_logoWithParnter._canvasGroup, true);
        const LogoInfo& info = _logoWithParnter._partner;
        const auto showPartner = [&](const Engine::Ref<Engine::CanvasImage>& image) {
            if (!image)
                return;
            image->SetSprite(partner);
            image->SetNativeSize();
        };
        // The same partner sprite goes on the main picture and on each smaller one, resized to its
        // own dimensions.
        showPartner(info._mainLogo);
        for (const Engine::Ref<Engine::CanvasImage>& image : info._subLogos)
            showPartner(image);
        animators.Add(_logoWithParnter._quillet._animator);
        animators.Add(info._animator);
        logo = _logoWithParnter._canvasGroup;
    }

    co_await StartRoutine("Loading", Loading(logo, std::move(animators)));

    // Handlers run before the flag is set, so `IsDone` is still false inside them. Clearing the
    // static event afterwards keeps them from being called by a later loader.
    OnLoadComplete().Raise();
    OnLoadComplete().Clear();
    isDone = true;
    Owner().Destroy();
}

Engine::Routine Loader::Loading(Engine::Ref<Engine::CanvasGroup> logo,
                                Engine::List<Engine::Ref<Engine::Animator>> animators)
{
    float loadingTimer = kBudgetSeconds;
    // The gauge's size in the scene is taken as full, so it must be read before the first
    // `UpdateGauge` changes it. The empty size keeps the same height.
    _end = _loadingGauge->Size();
    _start = {kEmptyGaugeWidth, _end.y};
    co_await NextFrame();

    for (const Engine::Ref<Engine::Animator>& animator : animators)
        if (animator)
            animator->Play(kLogoState);
    co_await Engine::Seconds(kLogoSeconds);

    // Fades over about one second. The last step usually overshoots 1, which is why the opacity is
    // set to exactly 0 afterwards.
    for (float p = 0; p <= 1;)
    {
        p += Engine::Time::Delta();
        if (logo)
            logo->SetAlpha(1 - p);
        co_await NextFrame();
    }

    _bar->SetActive(true);
    ShowMessage();
    if (logo)
        logo->SetAlpha(0);

    // This wait has no limit. If the app needs longer than the budget, the timer goes below zero
    // and the gauge simply stays full.
    while (!App::IsInitialized())
    {
        loadingTimer -= Engine::Time::Delta();
        UpdateGauge(loadingTimer);
        co_await NextFrame();
    }

    // The game scene brings its own interface; the loading screen's takes no finger while it goes.
    Engine::PointerSystem::SetEnabled(false);
    Engine::SceneReader::LoadScene(NextSceneIdx);
    // A routine of its own, so input returns on the next frame instead of after the ad waits
    // below.
    StartRoutine("RestoreInput", RestoreInput());
    float adLoadTimer = kAdWaitSeconds;
    // Both ad waits draw on the same two timers: two seconds spent on the first leave two seconds
    // less for the second.
    const auto spendFrame = [&] {
        loadingTimer -= Engine::Time::Delta();
        adLoadTimer -= Engine::Time::Delta();
        UpdateGauge(loadingTimer);
    };
    while (!Ads::AppOpenAdManager::IsAdAvailable() && loadingTimer > 0 && adLoadTimer > 0)
    {
        spendFrame();
        co_await NextFrame();
    }
    while (!Ads::AdManager::IsInterstitialReady() && loadingTimer > 0 && adLoadTimer > 0)
    {
        spendFrame();
        co_await NextFrame();
    }
    // Whatever is left drains at five times the speed: 3 seconds of budget take 0.6 seconds. With
    // nothing left the loop is skipped.
    while (loadingTimer > 0)
    {
        loadingTimer -= kRunOutSpeed * Engine::Time::Delta();
        UpdateGauge(loadingTimer);
        co_await NextFrame();
    }

    _loadingGauge->SetSize(_end);
    // Gives the full gauge a frame to be seen before `Run` destroys the object.
    co_await NextFrame();
}

Engine::Routine Loader::RestoreInput()
{
    // By the next frame the game scene is in place, and its interface takes the finger.
    co_await NextFrame();
    Engine::PointerSystem::SetEnabled(true);
}

void Loader::UpdateGauge(float loadingTimer) const
{
    // With 4 of 5 seconds left, 0.2 is filled: a gauge 515 wide when full is then 15 + 500 * 0.2 =
    // 115 wide. The clamp covers a timer below zero.
    const float filled = std::clamp(1 - loadingTimer / kBudgetSeconds, 0.0f, 1.0f);
    _loadingGauge->SetSize(_start + (_end - _start) * filled);
}

void Loader::ShowMessage() const
{
    if (!_loadingMessage)
        return;
    // Hidden first, so the scene's placeholder does not show when the list is empty or the picked
    // entry has no sprite.
    _loadingMessage->Owner().SetActive(false);
    if (_loadingMessageSprites.Count() == 0)
        return;
    const Engine::Asset<Engine::Sprite> picked =
        _loadingMessageSprites[Engine::Random::Range(0, _loadingMessageSprites.Count())];
    if (!picked)
        return;
    _loadingMessage->SetSprite(picked);
    _loadingMessage->Owner().SetActive(true);
}

} // namespace Quillet::Core
