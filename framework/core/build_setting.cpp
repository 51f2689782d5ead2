/*
 * Serves the build's settings through static getters that read one asset, or a default-made object
 * when that asset is missing or broken. The getters for ad units also choose by platform. Since
 * Instance runs at each call, a getter can be the one that triggers the lookup and, on failure,
 * the error report.
 */
#include "framework/core/build_setting.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/sprites/sprite.h"

namespace Quillet::BuildTools
{

const BuildSetting& BuildSetting::Instance()
{
    // Without its file, or with a broken one, the game still runs as a release build with no service keys and no ad
    // units. A world says so once and then keeps to the stand-in: the report itself passes through the log, whose
    // listeners read these settings again.
    static const BuildSetting kStandIn;
    // Keeps the serial of the world whose lookup failed instead of a plain flag, so that a world
    // with another serial gets its own lookup and its own report.
    static uint64_t standsInFor = 0;
    const uint64_t world = Engine::Resources::Instance().Serial();
    if (standsInFor == world)
        return kStandIn;
    std::string problem;
    // A missing asset comes back empty and a broken one throws; both end up as a text in `problem`
    // and share the report below.
    try
    {
        // Callers get references into the loaded asset and not copies, so a value needed for
        // longer than the asset lives has to be copied.
        if (const Engine::Asset<BuildSetting> loaded = Engine::Resources::Find<BuildSetting>(kResourcePath))
            return *loaded;
        problem = "there is no " + Engine::Resources::PathOf<BuildSetting>(kResourcePath);
    }
    catch (const std::exception& error)
    {
        problem = error.what();
    }
    standsInFor = world;
    Engine::Log::Error("[BuildSetting] a release build without service keys stands in: {}", problem);
    return kStandIn;
}

bool BuildSetting::IsAndroid()
{
    return Engine::Device::Facts().platform == Engine::PlatformKind::Android;
}

bool BuildSetting::IS_DEV()
{
    return Instance()._dev;
}

const std::string& BuildSetting::CODE()
{
    return Instance()._code;
}

const std::string& BuildSetting::ADJUST_KEY()
{
    return Instance()._adjust;
}

const std::string& BuildSetting::ADJUST_SECRET()
{
    return Instance()._adjust_secret;
}

const std::string& BuildSetting::APPLE_STORE_ID()
{
    return Instance()._apple_store_id;
}

const std::string& BuildSetting::SLACK()
{
    return Instance()._slack;
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID()
{
    return IsAndroid() ? Instance()._interstitial_aos : Instance()._interstitial_ios;
}

const std::string& BuildSetting::BANNER_AD_ID()
{
    return IsAndroid() ? Instance()._banner_aos : Instance()._banner_ios;
}

const std::string& BuildSetting::REWARDED_AD_ID()
{
    return IsAndroid() ? Instance()._rewardedVideo_aos : Instance()._rewardedVideo_ios;
}

const std::string& BuildSetting::APPOPEN_AD_ID()
{
    return IsAndroid() ? Instance()._appopen_ads_aos : Instance()._appopen_ads_ios;
}

const std::string& BuildSetting::AD_SDK_KEY()
{
    return Instance()._ad_sdk_key;
}

Engine::Asset<Engine::Sprite> BuildSetting::PartnerLogo()
{
    return Instance()._partnerLogo;
}

void BuildSetting::Fields(Engine::FieldList& fields)
{
    // These strings name the values in the settings data, so renaming one here calls for the same
    // change in the data. They repeat the member names exactly, which keeps the two easy to match.
    fields("_dev", _dev);
    fields("_code", _code);
    fields("_adjust", _adjust);
    fields("_adjust_secret", _adjust_secret);
    fields("_apple_store_id", _apple_store_id);
    fields("_slack", _slack);
    fields("_interstitial_aos", _interstitial_aos);
    fields("_banner_aos", _banner_aos);
    fields("_rewardedVideo_aos", _rewardedVideo_aos);
    fields("_appopen_ads_aos", _appopen_ads_aos);
    fields("_appopen_ads_ios", _appopen_ads_ios);
    fields("_interstitial_ios", _interstitial_ios);
    fields("_banner_ios", _banner_ios);
    fields("_rewardedVideo_ios", _rewardedVideo_ios);
    fields("_ad_sdk_key", _ad_sdk_key);
    fields("_partnerLogo", _partnerLogo);
    fields("_isOnDebugLogAtReleaseMode", _isOnDebugLogAtReleaseMode);
}

} // namespace Quillet::BuildTools
