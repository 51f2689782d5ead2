#pragma once

#include "engine/assets/asset.h"

#include <string>
#include <string_view>

namespace Engine
{
class FieldList;
class Sprite;
} // namespace Engine

namespace Quillet::BuildTools
{

/// What differs from build to build: the development flag, the keys of the outside services, the ad units and the
/// partner's logo. The values are data ("settings/Quillet/BuildSetting.json"), which every build should have; without
/// it, or with a broken one, the error is logged and a release build without keys and ad units stands in.
class BuildSetting
{
public:
    static constexpr std::string_view kFolder = "settings";
    static constexpr std::string_view kResourcePath = "Quillet/BuildSetting";

    /// A development build: a verbose log, the error reporter, the test panels and shortcuts.
    static bool IS_DEV();
    /// The product's code, which the error reporter shows as its icon.
    static const std::string& CODE();
    static const std::string& ADJUST_KEY();
    static const std::string& ADJUST_SECRET();
    static const std::string& APPLE_STORE_ID();
    /// Where the error reporter posts; empty for nowhere.
    static const std::string& SLACK();

    // On Android the Android units, elsewhere those of the other mobile platform.
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& REWARDED_AD_ID();
    static const std::string& APPOPEN_AD_ID();
    /// The ad mediation SDK's key: a secret, never logged or shown.
    static const std::string& AD_SDK_KEY();

    /// Empty when the loading screen shows the maker's logo alone.
    static Engine::Asset<Engine::Sprite> PartnerLogo();

    void Fields(Engine::FieldList& fields);

private:
    /// Looked up in the world's assets at each call, so that a new world never reads an old one's.
    static const BuildSetting& Instance();
    static bool IsAndroid();

    bool _dev = false;
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;
    std::string _apple_store_id;
    std::string _slack;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_aos;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _rewardedVideo_ios;
    std::string _ad_sdk_key;
    Engine::Asset<Engine::Sprite> _partnerLogo;
    /// Kept with the settings; nothing reads it.
    bool _isOnDebugLogAtReleaseMode = false;
};

} // namespace Quillet::BuildTools
