#pragma once

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/app_open_ads.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class HouseAdClock;

/// The ad network of this machine, which sends nothing anywhere. Its only ad is a full-screen card of our own cafe
/// with a countdown: watched to the end it earns the reward, and closing it early does not. Its events come in the
/// order of a real network's: loaded; displayed, revenue paid, reward received; hidden.
class HouseAdNetwork final : public Quillet::Sdk::AdMediation
{
public:
    /// What tests make of it.
    struct Behaviour
    {
        /// Real seconds from a load request to its answer.
        double loadSeconds = 0.5;
        /// Every load fails.
        bool failsLoads = false;
        /// No load is ever answered.
        bool stallsLoads = false;
        /// Seconds of the countdown on a full-screen card.
        double countdownSeconds = 5;
        /// When above 0, the reward comes that long after a card watched to the end is closed.
        double rewardDelaySeconds = 0;
        /// What one impression earns, in US dollars.
        double revenue = 0.012;
    };

    static constexpr std::string_view kCardTemplate = "ads/house_card";
    static constexpr std::string_view kBannerTemplate = "ads/house_banner";
    static constexpr std::string_view kNetworkName = "house";
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;

    HouseAdNetwork();
    ~HouseAdNetwork() override;
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    void SetBehaviour(const Behaviour& behaviour) { _behaviour = behaviour; }
    const Behaviour& GetBehaviour() const { return _behaviour; }

    void SetListener(Quillet::Sdk::AdMediationListener* listener) override { _listener = listener; }
    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void InitializeSdk() override;
    void SetVerboseLogging(bool verbose) override { _isVerbose = verbose; }
    void SetPrivacy(bool /*hasUserConsent*/, bool /*isAgeRestrictedUser*/, bool /*doNotSell*/) override {}
    void ShowMediationDebugger() override {}

    void Load(Quillet::Sdk::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(Quillet::Sdk::AdFormat format, const std::string& adUnitId) const override;
    void Show(Quillet::Sdk::AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, Quillet::Sdk::BannerPlace place) override;
    void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Engine::Color /*color*/) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    /// Puts up a card that is no mediated ad, for the app-open SDK; `closed` follows its close.
    void ShowHouseCard(std::function<void()> closed);

    bool IsCardShown() const { return static_cast<bool>(_card); }
    bool IsBannerShown() const;
    /// Closes the card as its close button does.
    void CloseCard();

    /// Runs what is due; the clock calls it every frame.
    void Tick();

private:
    friend class HouseAppOpenAds;

    struct Timed
    {
        double due = 0;
        std::function<void()> action;
    };

    struct ShownCard
    {
        Quillet::Sdk::AdFormat format = Quillet::Sdk::AdFormat::Rewarded;
        Quillet::Sdk::AdInfo info;
        double endsAt = 0;
        bool isWatched = false;
        std::function<void()> closed;
    };

    void After(double seconds, std::function<void()> action);
    void EnsureClock();
    bool OpenCard();
    void RefreshCountdown();

    Behaviour _behaviour;
    Quillet::Sdk::AdMediationListener* _listener = nullptr;
    bool _hasKey = false;
    bool _isVerbose = false;
    bool _isInitialized = false;
    std::map<std::string, bool, std::less<>> _ready;
    std::map<std::string, bool, std::less<>> _loading;
    std::vector<Timed> _timed;
    Engine::Ref<HouseAdClock> _clock;
    Engine::Ref<Engine::Object> _card;
    std::unique_ptr<ShownCard> _shown;
    std::string _bannerUnit;
    Quillet::Sdk::BannerPlace _bannerPlace = Quillet::Sdk::BannerPlace::BottomCenter;
    Engine::Ref<Engine::Object> _banner;
};

/// The app-open ads of this machine: the house card again, loaded after the network's load time.
class HouseAppOpenAds final : public Quillet::Sdk::AppOpenAds
{
public:
    explicit HouseAppOpenAds(HouseAdNetwork& network) : _network(network) {}

    void Load(const std::string& adUnitId, Loaded done) override;

private:
    HouseAdNetwork& _network;
};

} // namespace Platform
