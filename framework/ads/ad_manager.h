#pragma once

#include <functional>
#include <string_view>

namespace Quillet::Ads
{

/// The ad service over the mediation SDK. The start brings it up; the loading screen waits for its first
/// interstitial to be ready before it gives way to the game.
class AdManager
{
public:
    /// Starts the mediation SDK, once.
    static void Init();
    static bool IsInitialized();
    /// False before `Init`, and without an SDK.
    static bool IsInterstitialReady();

    /// Whether a resume after a long pause asks for an interstitial. Off, and nothing turns it on.
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool enabled);

    /// The game shows no interstitial, so this only tells `callback` that it is over.
    static void ShowInterstitialByCondition(const std::function<void()>& callback = nullptr,
                                            std::string_view placement = "");
};

} // namespace Quillet::Ads
