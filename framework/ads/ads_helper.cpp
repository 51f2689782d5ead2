/*
 * Passes the game's ad requests to the ad manager and reports them to analytics. The public calls
 * turn a placement into its text and hand over to the versions that take text. A rewarded request
 * pauses the sound, asks for the ad and undoes the pause when the answer comes, before the caller
 * is told. The count of silencing requests is shared by overlapping requests; interstitials leave
 * it alone.
 */
#include "framework/ads/ads_helper.h"

#include "engine/core/enum_names.h"
#include "engine/core/run_state.h"
#include "engine/device/prefs.h"
#include "engine/sound/sound_listener.h"
#include "framework/ads/ad_manager.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/core/build_setting.h"
#include "framework/core/user.h"

#include <algorithm>
#include <memory>

namespace Quillet::Common
{

using Core::AnalyticsV2::AnalyticsSender;

namespace
{

/// Requests that silenced the game and have not been answered yet. The sound comes back with the last answer: a
/// request that the adapter refuses at once must not bring it back under an ad that is still on the screen.
int silencingRequests = 0;
const Engine::RunState forgetSilencing([] { silencingRequests = 0; });

void Silence()
{
    ++silencingRequests;
    Engine::SoundListener::SetPaused(true);
}

void Unsilence()
{
    // With two requests open the first answer takes the count from 2 to 1 and the sound stays
    // paused; the second takes it to 0. The floor covers an answer that comes after the count was
    // reset, which would otherwise leave -1 and spoil the next request's count.
    silencingRequests = std::max(0, silencingRequests - 1);
    if (silencingRequests == 0)
        Engine::SoundListener::SetPaused(false);
}

} // namespace

std::string_view AdsHelper::PlacementName(EPlacement placement)
{
    return Engine::EnumName(placement);
}

bool AdsHelper::IsSkippedRewardedVideoAds()
{
    // The build is tested first, so a stored 1 has no effect outside development builds.
    return BuildTools::BuildSetting::IS_DEV() && Engine::Prefs::GetInt(IS_SKIPPED_REWARDED_VIDEO_ADS) == 1;
}

void AdsHelper::SetIsSkippedRewardedVideoAds(bool skipped)
{
    Engine::Prefs::SetInt(IS_SKIPPED_REWARDED_VIDEO_ADS, skipped ? 1 : 0);
}

void AdsHelper::ShowRewardedVideoAds(EPlacement placement, Engine::Callback<void(bool)> doneCallback)
{
    ShowRewardedVideoAdsFor(std::string(PlacementName(placement)), std::move(doneCallback));
}

void AdsHelper::ShowInterstitial(EPlacement placement, const std::function<void()>& doneCallback)
{
    ShowInterstitialFor(std::string(PlacementName(placement)), doneCallback);
}

void AdsHelper::ShowRewardedVideoAdsFor(const std::string& placement, Engine::Callback<void(bool)> doneCallback)
{
    if (IsSkippedRewardedVideoAds())
    {
        // Returns before anything is silenced or reported, so there is nothing to undo.
        if (doneCallback)
            doneCallback(true);
        return;
    }
    Ads::AdManager::CancelInterstitial();
    // Must come before the request: an answer given inside that call would otherwise lower the
    // count before it was raised, and the sound would stay paused.
    Silence();
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);

    // The adapter's answer is a std::function, which must be copyable; the callback moves in once.
    auto done = std::make_shared<Engine::Callback<void(bool)>>(std::move(doneCallback));
    Ads::AdManager::ShowRewardedVideo(
        [placement, done](Ads::AdManager::Code code) {
            Unsilence();
            const bool isRewarded = code == Ads::AdManager::Code::REWARED;
            if (isRewarded)
            {
                AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
                Core::User::SetIsRewardShown(true);
            }
            else
                AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(
                    placement, Core::AnalyticsV2::EErrorFromType::Unknown, 0, "");
            if (Engine::Callback<void(bool)> callback = std::move(*done))
                callback(isRewarded);
        },
        placement, true, kRewardedWaitSeconds);
}

void AdsHelper::ShowInterstitialFor(const std::string& placement, const std::function<void()>& doneCallback)
{
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // The prompt above is already sent, so it counts requests, whether or not an ad follows.
    Ads::AdManager::ShowInterstitialByCondition(doneCallback, placement);
}

} // namespace Quillet::Common
