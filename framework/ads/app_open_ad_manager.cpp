#include "framework/ads/app_open_ad_manager.h"

#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/services.h"

namespace Quillet::Ads
{

void AppOpenAdManager::LoadAd()
{
    if (Sdk::AppOpenAds* ads = Sdk::Services::Current().appOpenAds)
        ads->LoadAd();
}

bool AppOpenAdManager::IsAdAvailable()
{
    const Sdk::AppOpenAds* ads = Sdk::Services::Current().appOpenAds;
    return ads && ads->IsAdAvailable();
}

} // namespace Quillet::Ads
