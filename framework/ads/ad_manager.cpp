#include "framework/ads/ad_manager.h"

#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/services.h"

#include <utility>

namespace Quillet::Ads
{
namespace
{

bool isInitialized = false;
bool enablePauseAd = false;

Sdk::AdMediation* Mediation()
{
    return Sdk::Services::Current().ads;
}

} // namespace

void AdManager::Init()
{
    if (std::exchange(isInitialized, true))
        return;
    if (Sdk::AdMediation* mediation = Mediation())
        mediation->Init();
}

bool AdManager::IsInitialized()
{
    return isInitialized;
}

bool AdManager::IsInterstitialReady()
{
    Sdk::AdMediation* mediation = Mediation();
    return isInitialized && mediation && mediation->IsInterstitialReady();
}

bool AdManager::EnablePauseAd()
{
    return enablePauseAd;
}

void AdManager::SetEnablePauseAd(bool enabled)
{
    enablePauseAd = enabled;
}

void AdManager::ShowInterstitialByCondition(const std::function<void()>& callback, std::string_view /*placement*/)
{
    if (callback)
        callback();
}

} // namespace Quillet::Ads
