/*
 * Implements the adapter interface with empty bodies, fixed ready answers and two show methods
 * that reply after a delay. Requests are not tracked, so overlapping ones are each answered on
 * their own.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "framework/ads/adapter/i_adapter.h"

namespace Quillet::Ads::Adapter
{

/// An adapter without a network: every ad is ready, and every request succeeds a second later.
class EditorAdapter final : public IAdapter
{
public:
    // The delay makes the answer arrive after the show call has returned, as it does with a real
    // ad.
    static constexpr float kAnswerSeconds = 1;

    explicit EditorAdapter(Engine::Component& runner) : _runner(&runner) {}

    void OnPause(bool /*pauseStatus*/) override {}
    void Init() override {}
    void LoadBanner(AdManager::BannerPosiiton /*position*/) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement = "",
                          bool waitUntilLoaded = true, float timeOut = 5) override;
    // Hiding or cancelling does not withdraw a pending answer: the callback still gets true.
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedVideoReady() override { return true; }
    void ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement = "",
                           bool waitUntilLoaded = true, float timeOut = 5) override;

private:
    Engine::Ref<Engine::Component> _runner;
};

} // namespace Quillet::Ads::Adapter
