#include "engine/scene/object.h"
#include "game/characters/joystick.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

void UIManager::OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement placement, Engine::Callback<> reward)
{
    OfferRewardedAd(placement, std::move(reward), {});
}

void UIManager::OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement placement, Engine::Callback<> reward,
                                Engine::Callback<> after)
{
    if (Singletons::gameManager && Singletons::gameManager->NoRewardADS)
    {
        if (reward)
            reward();
        if (after)
            after();
        return;
    }
    if (_isAdOpen)
    {
        // Only one rewarded ad runs at a time. A second request (a pad's ad hold fills while another ad shows) is
        // answered no at once, and the ad that runs keeps its reward and its cover.
        if (after)
            after();
        return;
    }
    if (adScreenGuard)
        adScreenGuard->SetActive(true);
    _isAdOpen = true;
    _pendingReward = std::move(reward);
    _pendingAfter = std::move(after);
    const Engine::Ref<UIManager> self = this;
    Quillet::Common::AdsHelper::ShowRewardedVideoAds(placement, [self](bool isSuccess) {
        if (!self)
            return;
        Engine::Callback<> earned = std::move(self->_pendingReward);
        Engine::Callback<> then = std::move(self->_pendingAfter);
        self->_isAdOpen = false;
        if (isSuccess && earned)
            earned();
        if (self->adScreenGuard)
            self->adScreenGuard->SetActive(false);
        if (const Engine::Ref<Joystick> joystick = Singletons::Joystick)
            joystick->Clear();
        if (then)
            then();
    });
}
