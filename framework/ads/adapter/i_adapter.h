#pragma once

#include "framework/ads/ad_manager.h"

#include <functional>
#include <string>

namespace Quillet::Ads::Adapter
{

/// What the ad service asks of an ad network.
class IAdapter
{
public:
    virtual ~IAdapter() = default;

    virtual void OnPause(bool pauseStatus) = 0;
    virtual void Init() = 0;
    virtual void LoadBanner(AdManager::BannerPosiiton position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    /// Answers exactly once.
    virtual void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement = "",
                                  bool waitUntilLoaded = true, float timeOut = 5) = 0;
    /// Closes the open interstitial request, answering it false.
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    /// Answers exactly once.
    virtual void ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement = "",
                                   bool waitUntilLoaded = true, float timeOut = 5) = 0;
};

} // namespace Quillet::Ads::Adapter
