#pragma once

#include "engine/math/color.h"

#include <string>

namespace Quillet::Sdk
{

enum class AdFormat
{
    Interstitial,
    Rewarded,
    Banner,
};

enum class BannerPlace
{
    TopCenter,
    BottomCenter,
};

struct AdError
{
    int code = 0;
    /// The name of the code, such as "NoFill".
    std::string codeName;
    std::string message;
};

/// What the SDK knows of the ad that an event concerns.
struct AdInfo
{
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    /// In US dollars; only revenue events carry it.
    double revenue = 0;
};

struct AdReward
{
    std::string label;
    int amount = 0;
};

/// The SDK's events, all on the main thread.
class AdMediationListener
{
public:
    virtual ~AdMediationListener() = default;

    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdFormat format, const std::string& adUnitId) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) = 0;
    virtual void OnAdDisplayed(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error) = 0;
    virtual void OnAdClicked(AdFormat format, const AdInfo& info) = 0;
    /// A full-screen ad was closed.
    virtual void OnAdHidden(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdRevenuePaid(AdFormat format, const AdInfo& info) = 0;
    virtual void OnRewardReceived(const AdInfo& info, const AdReward& reward) = 0;
};

/// The ad mediation SDK: it loads ads by their unit, shows them and tells what happened through its listener.
class AdMediation
{
public:
    virtual ~AdMediation() = default;

    /// Null for none. The listener must outlive its use, or be taken away first.
    virtual void SetListener(AdMediationListener* listener) = 0;
    /// A secret: it is neither logged nor shown.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// `OnSdkInitialized` follows.
    virtual void InitializeSdk() = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetPrivacy(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Interstitials and rewarded videos.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // Banners.
    virtual void CreateBanner(const std::string& adUnitId, BannerPlace place) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

} // namespace Quillet::Sdk
