/*
 * Passes ad requests from static functions to the adapter of a single persistent component, and
 * decides when an interstitial may be shown. `Init` must come first; until then requests that
 * carry a callback are answered with a failure and the others do nothing.
 * `ShowInterstitialByCondition` is the paced way in: it asks `CheckInterstitial`, then shows an ad
 * or loads one for later, and calls back in either case. The switches and the pacing window are
 * file-level state, apart from the component, and return to their defaults between runs.
 */
#include "framework/ads/ad_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/ads/adapter/applovin_adapter.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/analytics_types.h"
#include "framework/core/user.h"
#include "framework/sdk/services.h"
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"
#include "framework/ui/collection_extensions.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace Quillet::Ads
{
namespace
{

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::EInterstitialAdsFunnel;

constexpr std::string_view kObjectName = "AdManager";
/// An interstitial never waits longer than this for its ad, whatever the caller asks.
constexpr float kInterstitialWaitSeconds = 5;
/// The cooldown between two interstitials is never shorter.
constexpr double kShortestInterval = 5;

Engine::Ref<AdManager> singleton;
bool enable = true;
bool enablePauseAd = false;
/// Start of the pacing window; none before the first call, which so always opens one.
std::optional<Engine::LocalTime> prvTime;
int adCounter = 0;
// These resets run through `RunState::ForgetAll` when a world ends. A new file-level switch or
// counter has to be added here, or its value leaks into the next world. The singleton is left out
// because `OnDestroy` clears it.
const Engine::RunState forgetAdSwitchesAndPacing([] {
    enable = true;
    enablePauseAd = false;
    prvTime.reset();
    adCounter = 0;
});

void SendFunnel(EInterstitialAdsFunnel step)
{
    AnalyticsSender::CustomEvent().SendCustomEvent(Core::AnalyticsV2::NameOf(step));
}

/// The remote value as text, or nothing when the table lacks its row.
std::optional<std::string> RemoteText(std::string_view key)
{
    const std::shared_ptr<const Statics::RemoteConfig> row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    if (!row)
        return std::nullopt;
    return row->value;
}

// A missing row gives nothing, which the pacing takes as a refusal. Text that is not a number
// gives 0 instead: as the on switch that refuses too, but as the start level it lets every stage
// from 0 up through.
std::optional<int> RemoteInt(std::string_view key)
{
    const std::optional<std::string> text = RemoteText(key);
    if (!text)
    {
        Engine::Log::Warning("<color=#ff5555>[AdManager.CheckInterstitial]</color> the remote configuration has no {}",
                             key);
        return std::nullopt;
    }
    return Util::CollectionExtensions::IntValue(*text, 0);
}

// Keeps fractions of a second, and is negative when `then` lies ahead of the local clock.
double SecondsSince(Engine::LocalTime then)
{
    return std::chrono::duration<double>(Engine::Time::Local() - then).count();
}

// Null both without a service and for a service without an adapter, so callers need to test just
// one pointer.
Adapter::IAdapter* Live()
{
    return singleton ? singleton->CurrentAdapter() : nullptr;
}

} // namespace

std::string_view AdManager::NameOf(Code code)
{
    return Engine::EnumName(code);
}

// Both are defined here because the header only declares `IAdapter`, and a `unique_ptr` needs the
// full type to delete it.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Init()
{
    if (singleton)
        return;
    Engine::Object& object = Engine::Scene::Create(std::string(kObjectName));
    object.MakePersistent();
    AdManager& manager = object.Add<AdManager>();
    // `Awake` must have made the new component the singleton by now. If it has not, no adapter is
    // made.
    if (singleton.Get() != &manager)
        return;
    manager.SetAdapter(std::make_unique<Adapter::ApplovinAdapter>(manager, Sdk::Services::Current().ads,
                                                                  Adapter::ApplovinAdapter::Units::FromBuildSetting()));
    Engine::Log::Info("[AdManager.Init] adapter: ApplovinAdapter");
    // The adapter is stored before it starts, so a call that comes back through the static
    // functions during `Init` already finds it.
    manager._adapter->Init();
}

bool AdManager::IsInitialized()
{
    return static_cast<bool>(singleton);
}

void AdManager::Awake()
{
    // The first one stays. A later copy destroys its whole object and never touches the singleton.
    if (singleton && singleton.Get() != this)
    {
        Owner().Destroy();
        return;
    }
    singleton = this;
}

void AdManager::OnDestroy()
{
    // A surplus copy comes through here as well and must not clear the singleton that is in use.
    if (singleton.Get() == this)
        singleton = nullptr;
}

void AdManager::OnPause(bool isPaused)
{
    if (_adapter)
        _adapter->OnPause(isPaused);
}

Adapter::IAdapter* AdManager::CurrentAdapter()
{
    return singleton ? singleton->_adapter.get() : nullptr;
}

// Destroys the adapter that was there before. Null is allowed and leaves the service without one.
void AdManager::SetAdapter(std::unique_ptr<Adapter::IAdapter> adapter)
{
    _adapter = std::move(adapter);
}

bool AdManager::Enable()
{
    return enable;
}

void AdManager::SetEnable(bool enabled)
{
    enable = enabled;
}

bool AdManager::EnablePauseAd()
{
    return enablePauseAd;
}

void AdManager::SetEnablePauseAd(bool enabled)
{
    enablePauseAd = enabled;
}

bool AdManager::IsRewardedAdReady()
{
    Adapter::IAdapter* adapter = Live();
    return adapter && enable && adapter->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut)
{
    // The callback is moved only inside the branch that is taken, so it is still whole for the
    // failure answer below.
    if (Adapter::IAdapter* adapter = Live(); adapter && enable)
        adapter->ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
    else if (callback)
        callback(Code::FAIL);
}

// Does not ask the master switch, so ads can be loaded ahead while showing is off.
void AdManager::LoadInterstitial()
{
    if (Adapter::IAdapter* adapter = Live())
        adapter->LoadInterstitial();
}

// Ignores the master switch too: this may be true while `ShowInterstitial` answers false at once.
bool AdManager::IsInterstitialReady()
{
    Adapter::IAdapter* adapter = Live();
    return adapter && adapter->IsInterstitialReady();
}

void AdManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded, float /*timeOut*/)
{
    if (Adapter::IAdapter* adapter = Live(); adapter && enable)
        adapter->ShowInterstitial(std::move(callback), interstitialPlacement, waitUntilLoaded,
                                  kInterstitialWaitSeconds);
    else if (callback)
        callback(false);
}

void AdManager::CancelInterstitial()
{
    if (singleton)
        singleton->Cancel_Interstitial();
}

void AdManager::Cancel_Interstitial()
{
    if (_adapter)
        _adapter->CancelInterstitial();
}

void AdManager::HideInterstitial()
{
    if (Adapter::IAdapter* adapter = Live())
        adapter->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position)
{
    if (Adapter::IAdapter* adapter = Live(); adapter && enable)
        adapter->LoadBanner(position);
}

// Works with the switch off, so that a banner already on screen can still be taken away.
void AdManager::HideBanner()
{
    if (Adapter::IAdapter* adapter = Live())
        adapter->HideBanner();
}

void AdManager::ShowBanner()
{
    if (Adapter::IAdapter* adapter = Live(); adapter && enable)
        adapter->ShowBanner();
}

void AdManager::ShowInterstitialByCondition(const std::function<void()>& callback, std::string placement)
{
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_S);
    if (!enable)
    {
        if (callback)
            callback();
        return;
    }
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_1_CHECK);
    if (placement.empty())
        placement = Engine::EnumName(Core::AnalyticsString::FB_Placement::levelend);
    // This is more than a question: a yes may use up a place in the pacing window, whether or not
    // the ad then appears. Ask once per attempt.
    if (CheckInterstitial(Core::User::Stage()))
    {
        AnalyticsSender::AdsInterstitialEvent().Start(placement);
        SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_6_TRY);
        // The answer can come after this function has returned, so the lambda holds its own copies
        // of the callback and the placement.
        ShowInterstitial(
            [callback, placement](bool isShown) {
                if (isShown)
                {
                    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_E);
                    AnalyticsSender::AdsInterstitialEvent().Show(placement);
                }
                else
                    AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
                if (callback)
                    callback();
            },
            placement, true);
        return;
    }
    // Refused for now, so the time is used to have an ad ready for a later attempt.
    if (!IsInterstitialReady())
        LoadInterstitial();
    if (callback)
        callback();
}

// Each funnel step is sent before its check, so the last one sent tells which check refused. The
// window comes last because it alone changes state: a refusal by an earlier check neither opens a
// window nor counts in it.
bool AdManager::CheckInterstitial(int stage)
{
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_2_ON);
    const std::optional<int> isOn = RemoteInt(Statics::RemoteConfig::IS_ON);
    if (!isOn)
        return false;
    if (*isOn == 0)
    {
        Engine::Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> 꺼져있는 상태 입니다.");
        return false;
    }

    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_3_LV);
    const std::optional<int> startLevel = RemoteInt(Statics::RemoteConfig::IS_START_LV);
    if (!startLevel)
        return false;
    if (*startLevel > stage)
    {
        Engine::Log::Info(
            "<color=#ff5555>[AdManager.CheckInterstitial]</color> 노출 시작 스테이지에 도달하지 못했습니다. stage: {0}",
            Core::User::Stage());
        return false;
    }

    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_4_INTER);
    const std::optional<int> interval = RemoteInt(Statics::RemoteConfig::IS_INTERVAL);
    if (!interval)
        return false;
    const double elapsed = SecondsSince(Core::User::LastAdTime());
    // The remote value can only lengthen the cooldown: 3 is raised to 5 seconds, while 30 stays
    // 30.
    if (elapsed < std::max(kShortestInterval, static_cast<double>(*interval)))
    {
        Engine::Log::Info(
            "<color=#ff5555>[AdManager.CheckInterstitial]</color> 노출 쿨타임 중 입니다. timeSec: {0},  interval: {1}",
            elapsed, *interval);
        return false;
    }

    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_5_N_N);
    // Expects seconds and count, split by a semicolon: "60;3" is 60 seconds and 3. A missing row
    // becomes empty text and so fails the same test as a text with no semicolon.
    const std::string window = RemoteText(Statics::RemoteConfig::IS_N_SECSHOW).value_or("");
    const size_t split = window.find(';');
    if (split == std::string::npos)
    {
        // Without both numbers there is no window to count in.
        Engine::Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> IS_N_SECSHOW needs two numbers");
        return false;
    }
    const std::string_view parts(window);
    const int seconds = Util::CollectionExtensions::IntValue(parts.substr(0, split), 0);
    // The count is the second part alone: a third one after it would make the whole rest unreadable, and so 0.
    const std::string_view countPart = parts.substr(split + 1);
    const int count = Util::CollectionExtensions::IntValue(countPart.substr(0, countPart.find(';')), 0);

    // A window begins with the call that finds none open or the old one run out, not at fixed
    // times. That call passes without being counted.
    if (!prvTime || SecondsSince(*prvTime) > static_cast<double>(seconds))
    {
        prvTime = Engine::Time::Local();
        adCounter = 0;
        return true;
    }
    // Compares the value from before the increment. With "60;2" the opening call passes, the next
    // two see 0 and 1 and pass, and the one after sees 2 and is refused. Refusals do not move the
    // start of the window, so repeated asking does not prolong it.
    const int counted = adCounter++;
    if (counted < count)
        return true;
    Engine::Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> {0} 초당 {1} 번 노출 보다 많이 불렸습니다.",
                      seconds, count);
    return false;
}

// Leaves the two switches alone, unlike the reset between worlds. The cooldown still holds, as it
// is measured from the user's last ad time.
void AdManager::ResetPacing()
{
    prvTime.reset();
    adCounter = 0;
}

} // namespace Quillet::Ads
