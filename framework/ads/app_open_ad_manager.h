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

    /// Kept for the callers that only ask.
    static void LoadAd() { Instance().Load(); }
    static bool IsAdAvailable() { return Instance().IsAvailable(); }
    static void ShowAdIfAvailable() { Instance().ShowIfAvailable(); }

    void Load();
    bool IsAvailable() const { return static_cast<bool>(_ad); }
    void ShowIfAvailable();
    bool IsShowingAd() const { return _isShowingAd; }

    /// Forgets the ad; for a new run in the same process.
    void Reset();

private:
    std::shared_ptr<Sdk::AppOpenAd> _ad;
    bool _isShowingAd = false;
};

} // namespace Quillet::Ads
