/*
 * Turns the mediation SDK's event stream into one answer for each accepted show request. Init
 * registers the listener, and OnSdkInitialized opens the gate `_isSdkReady` and starts the first
 * loads. An interstitial request is open while `_interstitialShow` is set, and a rewarded one
 * while `_rewardedVideoCallback` is filled; both end in a single function that closes the request
 * and then calls back. Waiting differs: a loaded interstitial resumes its request from the event,
 * whereas a rewarded request polls each frame. Request numbers let a routine that wakes late see
 * that its request is over.
 */
#include "framework/ads/adapter/applovin_adapter.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/analytics_types.h"
#include "framework/core/build_setting.h"
#include "framework/core/user.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillet::Ads::Adapter
{
namespace
{

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::EInterstitialAdsFunnel;
using Core::AnalyticsV2::RevenuePaidInfo;
using Sdk::AdFormat;

constexpr std::string_view kSdkTestKey = "SDK_TEST";

void SendFunnel(EInterstitialAdsFunnel step)
{
    AnalyticsSender::CustomEvent().SendCustomEvent(Core::AnalyticsV2::NameOf(step));
}

RevenuePaidInfo RevenueOf(const Sdk::AdInfo& info)
{
    // The values are passed by position, so their order must follow RevenuePaidInfo; two swapped
    // names would go unnoticed by the compiler.
    return {info.networkName, info.adUnitId, info.placement, info.networkPlacement, info.revenue};
}

} // namespace

ApplovinAdapter::Units ApplovinAdapter::Units::FromBuildSetting()
{
    using BuildTools::BuildSetting;
    // Designated initializers have to keep the order in which Units declares its members.
    return {.interstitial = BuildSetting::INTERSTITIAL_AD_ID(),
            .rewarded = BuildSetting::REWARDED_AD_ID(),
            .banner = BuildSetting::BANNER_AD_ID(),
            .sdkKey = BuildSetting::AD_SDK_KEY()};
}

// Nothing starts before Init. The adapter does not own `sdk`, which may be null: no listener is
// registered then, `_isSdkReady` stays false, and both ready checks answer false.
ApplovinAdapter::ApplovinAdapter(Engine::Component& runner, Sdk::AdMediation* sdk, Units units)
    : _runner(&runner),
      _sdk(sdk),
      _units(std::move(units))
{
}

ApplovinAdapter::~ApplovinAdapter()
{
    // Only Init registers this adapter, so without it there is no listener of ours to take away.
    if (_sdk && _isInitialized)
        _sdk->SetListener(nullptr);
    // Whatever still waits on the runner would wake on an adapter that is gone.
    for (Engine::RoutineHandle& handle : _started)
        Stop(handle);
}

// Hands the routine to the runner and keeps a copy of its handle, through which the destructor can
// stop it. The result is empty when the runner is gone.
Engine::RoutineHandle ApplovinAdapter::Start(Engine::Routine routine)
{
    if (!_runner)
        return nullptr;
    // A handle turns empty once its routine has ended.
    std::erase_if(_started, [](const Engine::RoutineHandle& handle) { return !handle; });
    Engine::RoutineHandle handle = _runner->StartRoutine(std::move(routine));
    if (handle)
        _started.push_back(handle);
    return handle;
}

// Also empties the caller's handle, so stopping twice, or stopping a wait that was never started,
// does nothing.
void ApplovinAdapter::Stop(Engine::RoutineHandle& handle)
{
    if (_runner && handle)
        _runner->StopRoutine(handle);
    handle = nullptr;
}

void ApplovinAdapter::OnPause(bool pauseStatus)
{
    // The callback doubles as the sign of an open request, so pauses are reported only between a
    // rewarded request and its answer.
    if (_rewardedVideoCallback)
        AnalyticsSender::OnPause(pauseStatus, _rewardedPlacement);
}

void ApplovinAdapter::Init()
{
    // The flag is raised even when there is no SDK, so a second call returns here in either case.
    if (std::exchange(_isInitialized, true))
        return;
    Engine::Log::Info("[ApplovinAdapter.Init] the ad network starts");
    if (!_sdk)
        return;
    // The listener is set before the start, so that the initialization event finds someone to hear
    // it.
    _sdk->SetListener(this);
    _sdk->SetSdkKey(_units.sdkKey);
    _sdk->InitializeSdk();
    if (BuildTools::BuildSetting::IS_DEV())
        _sdk->SetVerboseLogging(true);
}

void ApplovinAdapter::OnSdkInitialized()
{
    Engine::Log::Info("[ApplovinAdapter] the ad network is up");
    // Must come before the loads below, as both of them return without doing anything while this
    // is false.
    _isSdkReady = true;
    _sdk->SetPrivacy(true, false, false);
    // The listener hears every kind's events already; the interstitial and the rewarded video load their first ad,
    // and a banner loads only when it is asked for.
    LoadInterstitial();
    LoadRewardedAd();
    // In development builds the debugger opens by itself once; the stored 1 keeps later starts
    // from opening it again.
    if (BuildTools::BuildSetting::IS_DEV() && Engine::Prefs::GetInt(kSdkTestKey) == 0)
    {
        Engine::Prefs::SetInt(kSdkTestKey, 1);
        _sdk->ShowMediationDebugger();
    }
}

// Interstitials.

void ApplovinAdapter::LoadInterstitial()
{
    if (_sdk && _isSdkReady && !_units.interstitial.empty())
        _sdk->Load(AdFormat::Interstitial, _units.interstitial);
}

bool ApplovinAdapter::IsInterstitialReady()
{
    return _sdk && _isSdkReady && !_units.interstitial.empty() &&
           _sdk->IsReady(AdFormat::Interstitial, _units.interstitial);
}

void ApplovinAdapter::ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                                       bool waitUntilLoaded, float timeOut)
{
    // Sent ahead of the check, so this funnel step counts refused requests too.
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // A full-screen ad that is already asked for, of either kind, refuses this one. The refusal
    // touches no state, so the open request keeps its callback and placement.
    if (_interstitialShow || _rewardedVideoCallback)
    {
        if (callback)
            callback(false);
        return;
    }
    OpenInterstitial(std::move(callback), interstitialPlacement, waitUntilLoaded, timeOut);
}

// Takes the placement by value because OnAdLoaded passes `_interstitialPlacement` itself, which is
// assigned again below.
void ApplovinAdapter::OpenInterstitial(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                                       float timeOut)
{
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_8_ID);
    if (_units.interstitial.empty())
    {
        if (callback)
            callback(false);
        return;
    }
    // An earlier request's timer can still be running, as DispatchInterstitial does not stop it.
    // Ending it here also keeps it from waking later and emptying the handle of the new timer.
    Stop(_interstitialTimeOut);
    _interstitialPlacement = std::move(placement);
    _interstitialCallback = std::move(callback);
    _interstitialShow = true;
    _interstitialOnScreen = false;
    // The timer carries this number and gives up once the member has moved on, for instance when
    // it was started for request 3 and the member says 4.
    const uint64_t request = ++_interstitialRequest;

    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_9_READY);
    if (IsInterstitialReady())
        ShowReadyInterstitial();
    else if (waitUntilLoaded)
    {
        // The timer is stored before the load is asked for, so an ad that arrives finds a handle
        // it can stop.
        _interstitialTimeOut = Start(InterstitialTimeOut(timeOut, request));
        LoadInterstitial();
    }
    else
        DispatchInterstitial(false);
}

// Uses `_sdk` without a check, so it may be called only after IsInterstitialReady has said yes.
void ApplovinAdapter::ShowReadyInterstitial()
{
    // Once the ad is on its way to the screen, the waiting time is over.
    Stop(_interstitialTimeOut);
    // Raised before Show, so that events which follow already see the ad as showing and a load
    // result no longer touches the request.
    _interstitialOnScreen = true;
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
    _sdk->Show(AdFormat::Interstitial, _units.interstitial, _interstitialPlacement);
}

Engine::Routine ApplovinAdapter::InterstitialTimeOut(float seconds, uint64_t request)
{
    co_await Engine::Seconds(seconds);
    // This routine is the one the handle names. Emptying it first means a new request made from
    // the callback does not try to stop the routine it is running in.
    _interstitialTimeOut = nullptr;
    // A later request, or an ad of this one that is showing, is not this wait's to end.
    if (request == _interstitialRequest && _interstitialShow && !_interstitialOnScreen)
        CancelInterstitial();
}

void ApplovinAdapter::DispatchInterstitial(bool result)
{
    // The request is closed before it is answered, so that the answer may make the next one.
    std::function<void(bool)> callback = std::exchange(_interstitialCallback, nullptr);
    // Closing twice is harmless: the second call finds the flag down and calls nobody. That lets a
    // cancel, a timer and a late SDK event all end here.
    const bool wasOpen = std::exchange(_interstitialShow, false);
    _interstitialOnScreen = false;
    if (wasOpen && callback)
        callback(result);
}

void ApplovinAdapter::CancelInterstitial()
{
    DispatchInterstitial(false);
}

void ApplovinAdapter::HideInterstitial()
{
    // Every request gets its answer: one taken away before it showed was not shown.
    DispatchInterstitial(false);
}

Engine::Routine ApplovinAdapter::RetryInterstitialLoad(float seconds)
{
    co_await Engine::Seconds(seconds);
    // LoadInterstitial checks the SDK and the ad unit again after the wait.
    LoadInterstitial();
}

// Rewarded videos.

void ApplovinAdapter::LoadRewardedAd()
{
    if (!_sdk || !_isSdkReady || _units.rewarded.empty())
        return;
    // Zero means that the last load succeeded or none was tried, so this one starts at once and
    // arms the delay. If it fails, the next call finds 5 and waits 5 seconds; a successful load
    // sets it back to 0, so the load after a close normally starts at once.
    if (_dealyedLoadTimeRewardedVideo == 0)
    {
        _dealyedLoadTimeRewardedVideo = kRewardedLoadDelay;
        _sdk->Load(AdFormat::Rewarded, _units.rewarded);
        return;
    }
    Start(DelayedRewardedLoad(_dealyedLoadTimeRewardedVideo));
}

Engine::Routine ApplovinAdapter::DelayedRewardedLoad(float seconds)
{
    co_await Engine::Seconds(seconds);
    // Calls the SDK directly, because LoadRewardedAd would find the delay still armed and only
    // schedule another wait.
    if (_sdk && !_units.rewarded.empty())
        _sdk->Load(AdFormat::Rewarded, _units.rewarded);
}

bool ApplovinAdapter::IsRewardedVideoReady()
{
    return !_units.rewarded.empty() && _sdk && _isSdkReady && _sdk->IsReady(AdFormat::Rewarded, _units.rewarded);
}

void ApplovinAdapter::ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut)
{
    if (_units.rewarded.empty())
    {
        if (callback)
            callback(AdManager::Code::FAIL);
        return;
    }
    // The half second between an ad's close and its answer still counts as open, so a request made
    // then is refused as well.
    if (_rewardedVideoCallback)
    {
        // One request at a time: the open one keeps its answer, and this one is refused.
        Engine::Log::Warning("[ApplovinAdapter.ShowRewardedVideo] a rewarded ad is already asked for; {} is refused",
                             placement);
        if (callback)
            callback(AdManager::Code::FAIL);
        return;
    }
    Engine::Log::Info("[ApplovinAdapter.ShowRewardedVideo] placement: {}", placement);
    _rewardedPlacement = placement;
    // A reward reported after the previous request was answered may have left this set; it must
    // not count for the new one.
    _isRewarded = false;
    _rewardedOnScreen = false;
    // A request without a callback still counts as open until it is answered.
    _rewardedVideoCallback = callback ? std::move(callback) : [](AdManager::Code) {};
    const uint64_t request = ++_rewardedRequest;

    if (IsRewardedVideoReady())
    {
        ShowReadyRewarded();
        return;
    }
    Engine::Log::Info("[ApplovinAdapter.ShowRewardedVideo] no ad is ready; waits: {}", waitUntilLoaded);
    // No load is started here. The wait relies on the loads begun at initialization, after a
    // failure and after a close.
    if (waitUntilLoaded)
    {
        Engine::Log::Info("[ApplovinAdapter.ShowRewardedVideo] waits up to {} s", timeOut);
        Stop(_rewardedWait);
        _rewardedWait = Start(WaitForRewarded(timeOut, request));
    }
    else
        AnswerRewarded(AdManager::Code::LOAD_FAIL);
}

// Like its interstitial counterpart, it needs a successful ready check first, since `_sdk` is used
// unchecked.
void ApplovinAdapter::ShowReadyRewarded()
{
    _rewardedOnScreen = true;
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    _sdk->Show(AdFormat::Rewarded, _units.rewarded, _rewardedPlacement);
}

Engine::Routine ApplovinAdapter::WaitForRewarded(float timeOut, uint64_t request)
{
    float timer = timeOut;
    // Ends silently once the request has been answered, replaced or shown by other means, so one
    // request is not answered twice.
    while (request == _rewardedRequest && _rewardedVideoCallback && !_rewardedOnScreen)
    {
        if (IsRewardedVideoReady())
        {
            // Emptied before the show or the timeout, because AnswerRewarded stops whatever this
            // handle names, and that would be the routine now running.
            _rewardedWait = nullptr;
            ShowReadyRewarded();
            co_return;
        }
        // Readiness is tested before time is taken off, so an ad that arrives in the last frame
        // still shows. With a timeout of 5 and frames of 0.5 s, ten passes bring the timer to 0,
        // which still waits, and the eleventh gives up.
        timer -= Engine::Time::Delta();
        if (timer < 0)
        {
            _rewardedWait = nullptr;
            CancelRewardedWithTimeOut();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void ApplovinAdapter::CancelRewardedWithTimeOut()
{
    Engine::Log::Info("[ApplovinAdapter] the rewarded ad timed out at {:.2f} s", Engine::Time::Now());
    // Reported before the answer, since the callback may open a new request and overwrite
    // `_rewardedPlacement`.
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::Unknown, 0, "");
    AnswerRewarded(AdManager::Code::TIME_OUT);
}

void ApplovinAdapter::AnswerRewarded(AdManager::Code code)
{
    // Closed before it is answered, so that the answer may make the next request.
    std::function<void(AdManager::Code)> callback = std::exchange(_rewardedVideoCallback, nullptr);
    // The state is reset before the callback runs; done afterwards, it would wipe the flags and
    // stop the wait of a request made inside it.
    _isRewarded = false;
    _rewardedOnScreen = false;
    Stop(_rewardedWait);
    if (callback)
        callback(code);
}

// Gives a late reward time to arrive. If the ad closes at 10.0 s and the reward comes at 10.3 s,
// the dispatch at 10.5 s answers REWARED; a reward at 10.6 s comes after the answer SUCCESS.
Engine::Routine ApplovinAdapter::DelayedRewardedDispatch(uint64_t request)
{
    co_await Engine::Seconds(kRewardedDispatchDelay);
    if (request == _rewardedRequest && _rewardedVideoCallback)
        DispatchRewardedVideo();
}

void ApplovinAdapter::DispatchRewardedVideo()
{
    Engine::Log::Info("DispatchRewardedVideo _isRewarded: {}", _isRewarded);
    const bool isRewarded = _isRewarded;
    if (isRewarded)
        AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    // SUCCESS means that the ad was shown and closed without a reward, so callers must grant one
    // only on REWARED.
    AnswerRewarded(isRewarded ? AdManager::Code::REWARED : AdManager::Code::SUCCESS);
}

// Banners.

void ApplovinAdapter::LoadBanner(AdManager::BannerPosiiton position)
{
    if (_units.banner.empty())
        return;
    // Kept even when the next check ends the call, since ShowBanner passes this value back in.
    _bannerPosition = position;
    if (_bannerShow || !_sdk || !_isSdkReady)
        return;
    _sdk->CreateBanner(_units.banner, position == AdManager::BannerPosiiton::TOP ? Sdk::BannerPlace::TopCenter
                                                                                 : Sdk::BannerPlace::BottomCenter);
    _bannerCreated = true;
}

void ApplovinAdapter::ShowBanner()
{
    _bannerShow = true;
    if (_bannerLoaded && _sdk)
    {
        _sdk->SetBannerBackgroundColor(_units.banner, Engine::Color{0, 0, 0, 1});
        _sdk->ShowBanner(_units.banner);
    }
    else
        LoadBanner(_bannerPosition);
}

void ApplovinAdapter::HideBanner()
{
    // Lowered ahead of the checks, so a banner whose load finishes after this call is not shown by
    // OnAdLoaded.
    _bannerShow = false;
    if (!_sdk || _units.banner.empty() || !_bannerCreated)
        return;
    _sdk->HideBanner(_units.banner);
    _sdk->DestroyBanner(_units.banner);
    _bannerCreated = false;
}

// The SDK's events.

void ApplovinAdapter::OnAdLoaded(AdFormat format, const std::string& adUnitId)
{
    switch (format)
    {
    case AdFormat::Interstitial:
        Engine::Log::Info("[ApplovinAdapter] interstitial loaded: {}", adUnitId);
        // A success ends the run of failures, so the next failure waits 2 seconds again.
        _retryAttempt = 0;
        if (_interstitialShow && !_interstitialOnScreen)
        {
            // The request that waits for this ad runs again, without waiting; being open does not refuse it.
            SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
            // The callback is moved out because opening the request stores it anew. Without
            // waiting, the rerun either shows the ad or answers false at once.
            OpenInterstitial(std::exchange(_interstitialCallback, nullptr), _interstitialPlacement, false, 0);
        }
        break;
    case AdFormat::Rewarded:
        Engine::Log::Info("Rewarded ad loaded");
        // Disarms the delay. A waiting rewarded request needs no call from here, as
        // WaitForRewarded notices the ad by itself.
        _dealyedLoadTimeRewardedVideo = 0;
        break;
    case AdFormat::Banner:
        _bannerLoaded = true;
        Engine::Log::Info("[ApplovinAdapter] banner loaded: {}", adUnitId);
        if (_bannerShow)
        {
            AnalyticsSender::AdsBannerEvent().Show(adUnitId);
            _sdk->SetBannerBackgroundColor(adUnitId, Engine::Color{0, 0, 0, 1});
            _sdk->ShowBanner(adUnitId);
        }
        break;
    }
}

void ApplovinAdapter::OnAdLoadFailed(AdFormat format, const std::string& /*adUnitId*/, const Sdk::AdError& error)
{
    switch (format)
    {
    case AdFormat::Interstitial: {
        Engine::Log::Info("[ApplovinAdapter] interstitial failed to load: {} {}", error.codeName, error.message);
        AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                             "");
        // A waiting request is answered at the first failed load; the retry below only prepares an
        // ad for later requests.
        if (_interstitialShow && !_interstitialOnScreen)
            DispatchInterstitial(false);
        _retryAttempt += 1;
        // Failures 1, 2 and 3 wait 2, 4 and 8 seconds; from the sixth on the wait stays at 64.
        const float delay = std::pow(2.0f, static_cast<float>(std::min(kMaxRetryPower, _retryAttempt)));
        Start(RetryInterstitialLoad(delay));
        break;
    }
    case AdFormat::Rewarded:
        AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                              "");
        Engine::Log::Info("Rewarded ad failed to load with error code: {}", error.codeName);
        // The failed load left the delay armed, so this schedules the next try instead of loading
        // at once.
        LoadRewardedAd();
        break;
    case AdFormat::Banner:
        _bannerLoaded = false;
        Engine::Log::Info("[ApplovinAdapter] banner failed to load: {} {}", error.codeName, error.message);
        break;
    }
}

void ApplovinAdapter::OnAdDisplayed(AdFormat format, const Sdk::AdInfo& info)
{
    if (format == AdFormat::Rewarded)
        Engine::Log::Info("Rewarded ad displayed");
    else
        Engine::Log::Info("[ApplovinAdapter] ad displayed: {}", info.adUnitId);
}

void ApplovinAdapter::OnAdDisplayFailed(AdFormat format, const Sdk::AdInfo& /*info*/, const Sdk::AdError& error)
{
    Engine::Log::Info("[ApplovinAdapter] ad failed to display: {} {}", error.codeName, error.message);
    if (format == AdFormat::Interstitial)
    {
        // The failure is reported first, because the answer may start a request with another
        // placement.
        AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                             "");
        if (_interstitialShow)
            DispatchInterstitial(false);
    }
    else if (format == AdFormat::Rewarded)
    {
        AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                              "");
        if (_rewardedVideoCallback)
            AnswerRewarded(AdManager::Code::LOAD_FAIL);
        LoadRewardedAd();
    }
}

void ApplovinAdapter::OnAdClicked(AdFormat format, const Sdk::AdInfo& info)
{
    Engine::Log::Info("[ApplovinAdapter] ad clicked on {}", info.networkName);
    switch (format)
    {
    case AdFormat::Interstitial: AnalyticsSender::AdsInterstitialEvent().Click(info.adUnitId); break;
    case AdFormat::Rewarded: AnalyticsSender::AdsRewardedVideoEvent().Click(info.adUnitId); break;
    case AdFormat::Banner: AnalyticsSender::AdsBannerEvent().Click(info.adUnitId); break;
    }
}

void ApplovinAdapter::OnAdHidden(AdFormat format, const Sdk::AdInfo& /*info*/)
{
    if (format == AdFormat::Interstitial)
    {
        Engine::Log::Info("Interstitial dismissed");
        // Reaches the caller only if the request is still open; one that was cancelled meanwhile
        // has had its false already.
        DispatchInterstitial(true);
        LoadInterstitial();
        Core::User::SetLastAdTime(Engine::Time::Local());
    }
    else if (format == AdFormat::Rewarded)
    {
        Engine::Log::Info("[ApplovinAdapter] rewarded ad closed");
        // The close itself is not the answer, as the reward event may follow it. The request
        // number ties the delayed answer to this ad.
        if (_rewardedVideoCallback)
            Start(DelayedRewardedDispatch(_rewardedRequest));
        Core::User::SetLastAdTime(Engine::Time::Local());
        LoadRewardedAd();
    }
}

void ApplovinAdapter::OnAdRevenuePaid(AdFormat format, const Sdk::AdInfo& info)
{
    const RevenuePaidInfo revenue = RevenueOf(info);
    switch (format)
    {
    case AdFormat::Interstitial: AnalyticsSender::AdsInterstitialEvent().RevenuePaid(info.adUnitId, revenue); break;
    case AdFormat::Rewarded: AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(info.adUnitId, revenue); break;
    case AdFormat::Banner: AnalyticsSender::AdsBannerEvent().RevenuePaid(info.adUnitId, revenue); break;
    }
}

void ApplovinAdapter::OnRewardReceived(const Sdk::AdInfo& /*info*/, const Sdk::AdReward& reward)
{
    Engine::Log::Info("[ApplovinAdapter] reward received: {} {}", reward.amount, reward.label);
    // Only noted here; DispatchRewardedVideo reads it after the ad has closed.
    _isRewarded = true;
}

} // namespace Quillet::Ads::Adapter
