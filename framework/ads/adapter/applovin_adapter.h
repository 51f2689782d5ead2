#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "framework/ads/adapter/i_adapter.h"
#include "framework/sdk/ad_mediation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillet::Ads::Adapter
{

/// The adapter of the ad mediation SDK. It keeps an interstitial and a rewarded video loaded, turns the SDK's events
/// into the one answer of each request and reports every ad event to analytics. Its waits run as routines of
/// `runner`, in game time, and end with it.
class ApplovinAdapter final : public IAdapter, private Sdk::AdMediationListener
{
public:
    /// The ad units and the SDK key. An empty unit switches its kind of ad off.
    struct Units
    {
        std::string interstitial;
        std::string rewarded;
        std::string banner;
        std::string sdkKey;

        static Units FromBuildSetting();
    };

    /// Seconds to wait before a rewarded load that follows a failure or a close.
    static constexpr float kRewardedLoadDelay = 5;
    /// A reward that comes this long after the close still counts.
    static constexpr float kRewardedDispatchDelay = 0.5f;
    /// Interstitial retries wait 2 to the power of the failures so far, up to this power.
    static constexpr int kMaxRetryPower = 6;

    ApplovinAdapter(Engine::Component& runner, Sdk::AdMediation* sdk, Units units);
    ~ApplovinAdapter() override;
    ApplovinAdapter(const ApplovinAdapter&) = delete;
    ApplovinAdapter& operator=(const ApplovinAdapter&) = delete;

    void OnPause(bool pauseStatus) override;
    void Init() override;
    void LoadBanner(AdManager::BannerPosiiton position) override;
    void HideBanner() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement = "",
                          bool waitUntilLoaded = true, float timeOut = 5) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement = "",
                           bool waitUntilLoaded = true, float timeOut = 5) override;

    bool IsInterstitialRequestOpen() const { return _interstitialShow; }
    bool IsRewardedRequestOpen() const { return static_cast<bool>(_rewardedVideoCallback); }

private:
    void OnSdkInitialized() override;
    void OnAdLoaded(Sdk::AdFormat format, const std::string& adUnitId) override;
    void OnAdLoadFailed(Sdk::AdFormat format, const std::string& adUnitId, const Sdk::AdError& error) override;
    void OnAdDisplayed(Sdk::AdFormat format, const Sdk::AdInfo& info) override;
    void OnAdDisplayFailed(Sdk::AdFormat format, const Sdk::AdInfo& info, const Sdk::AdError& error) override;
    void OnAdClicked(Sdk::AdFormat format, const Sdk::AdInfo& info) override;
    void OnAdHidden(Sdk::AdFormat format, const Sdk::AdInfo& info) override;
    void OnAdRevenuePaid(Sdk::AdFormat format, const Sdk::AdInfo& info) override;
    void OnRewardReceived(const Sdk::AdInfo& info, const Sdk::AdReward& reward) override;

    /// The show from the ad unit check on: opens the request and shows, waits or answers false.
    void OpenInterstitial(std::function<void(bool)> callback, std::string placement, bool waitUntilLoaded,
                          float timeOut);
    void ShowReadyInterstitial();
    void DispatchInterstitial(bool result);
    Engine::Routine InterstitialTimeOut(float seconds, uint64_t request);
    Engine::Routine RetryInterstitialLoad(float seconds);

    void LoadRewardedAd();
    Engine::Routine DelayedRewardedLoad(float seconds);
    void ShowReadyRewarded();
    Engine::Routine WaitForRewarded(float timeOut, uint64_t request);
    Engine::Routine DelayedRewardedDispatch(uint64_t request);
    void DispatchRewardedVideo();
    void AnswerRewarded(AdManager::Code code);
    void CancelRewardedWithTimeOut();

    Engine::RoutineHandle Start(Engine::Routine routine);
    void Stop(Engine::RoutineHandle& handle);

    Engine::Ref<Engine::Component> _runner;
    Sdk::AdMediation* _sdk;
    Units _units;

    bool _isInitialized = false;
    bool _isSdkReady = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerCreated = false;
    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;

    std::string _interstitialPlacement;
    bool _interstitialShow = false;
    /// The open request's ad is on screen: no waiting time may end it now.
    bool _interstitialOnScreen = false;
    std::function<void(bool)> _interstitialCallback;
    Engine::RoutineHandle _interstitialTimeOut;
    uint64_t _interstitialRequest = 0;
    int _retryAttempt = 0;

    std::function<void(AdManager::Code)> _rewardedVideoCallback;
    bool _isRewarded = false;
    /// The open request's ad has been asked to show.
    bool _rewardedOnScreen = false;
    std::string _rewardedPlacement;
    float _dealyedLoadTimeRewardedVideo = 0;
    Engine::RoutineHandle _rewardedWait;
    /// Every routine started on the runner that may still run, to be stopped with the adapter.
    std::vector<Engine::RoutineHandle> _started;
    uint64_t _rewardedRequest = 0;
};

} // namespace Quillet::Ads::Adapter
