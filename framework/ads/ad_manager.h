#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quillet::Ads
{

namespace Adapter
{
class IAdapter;
}

/// The ad service: one persistent object that owns the adapter of the ad network, with static operations for
/// rewarded, interstitial and banner ads and the pacing of interstitials. The game asks only for rewarded videos.
class AdManager final : public Engine::Component
{
public:
    /// What became of a rewarded request. Only `REWARED` means the reward was earned.
    enum class Code
    {
        NONE = 0,
        REWARED = 1,
        SUCCESS = 2,
        FAIL = 3,
        CANCEL = 4,
        LOAD_FAIL = 5,
        TIME_OUT = 6,
    };

    // NOLINTNEXTLINE(readability-identifier-naming): the name that its callers know it by
    enum class BannerPosiiton
    {
        TOP = 0,
        BOTTOM = 1,
    };

    static std::string_view NameOf(Code code);

    /// Creates the service and its adapter, once.
    static void Init();
    static bool IsInitialized();

    /// The master switch of the rewarded, interstitial and banner operations; on, and nothing turns it off.
    static bool Enable();
    static void SetEnable(bool enabled);
    /// Whether a resume after a long pause asks for an interstitial. Off, and nothing turns it on.
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool enabled);

    static bool IsRewardedAdReady();
    /// Answers exactly once; `FAIL` at once when the service is off or has no adapter.
    static void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement = "",
                                  bool waitUntilLoaded = true, float timeOut = 5);

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    /// The wait is always the adapter's own 5 s, whatever `timeOut` says.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement = "",
                                 bool waitUntilLoaded = true, float timeOut = 5);
    static void CancelInterstitial();
    static void HideInterstitial();

    static void LoadBanner(BannerPosiiton position);
    static void HideBanner();
    static void ShowBanner();

    /// An interstitial if the pacing allows one; `callback` follows either way.
    static void ShowInterstitialByCondition(const std::function<void()>& callback = nullptr,
                                            std::string placement = "");
    /// The pacing: whether an interstitial may be shown now at `stage`. Every refusal is logged.
    static bool CheckInterstitial(int stage);

    /// Forgets the pacing window; for a new run in the same process.
    static void ResetPacing();

    /// Lets a test put in an adapter of its own, or none. Null without a live service.
    static Adapter::IAdapter* CurrentAdapter();
    void SetAdapter(std::unique_ptr<Adapter::IAdapter> adapter);

    AdManager();
    ~AdManager() override;

    void Cancel_Interstitial();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPause(bool isPaused) override;

    std::unique_ptr<Adapter::IAdapter> _adapter;
};

} // namespace Quillet::Ads
