#include "framework/ads/ads_helper.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace Quillet::Common
{

std::string_view AdsHelper::PlacementName(EPlacement placement)
{
    return Engine::EnumName(placement);
}

void AdsHelper::ShowRewardedVideoAds(EPlacement placement, Engine::Callback<void(bool)> doneCallback)
{
    Engine::Log::Info("[AdsHelper.ShowRewardedVideoAds] no rewarded ad to show for {}", PlacementName(placement));
    if (doneCallback)
        doneCallback(false);
}

} // namespace Quillet::Common
