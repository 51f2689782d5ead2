#pragma once

#include <memory>
#include <string>

namespace Quillet::Sdk
{
class AppOpenAd;
}

namespace Quillet::Ads
{

/// The full-screen ad of the opening of the game, apart from the mediation network. The start loads one; it would be
/// shown only from the profile's second stage on, which the game never reaches, so none is shown.
class AppOpenAdManager
{
public:
    static AppOpenAdManager& Instance();

    /// The unit of the running platform.
    // NOLINTNEXTLINE(readability-identifier-naming): the setting's name
    static const std::string& AD_UNIT_ID();

    /// Starts loading one ad; a failed load is logged and not tried again.
    static void LoadAd() { Instance().Load(); }
    static bool IsAdAvailable() { return static_cast<bool>(Instance()._ad); }
    /// Shows the loaded ad unless there is none or one is on the screen.
    static void ShowAdIfAvailable() { Instance().ShowIfAvailable(); }

    bool IsShowingAd() const { return _isShowingAd; }

private:
    void Load();
    void ShowIfAvailable();

    std::shared_ptr<Sdk::AppOpenAd> _ad;
    bool _isShowingAd = false;
};

} // namespace Quillet::Ads
