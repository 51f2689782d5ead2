/*
 * Plays the part of an ad network with a card and a banner made from templates. Answers to load
 * requests are queued by After and run by Tick, which a persistent clock object calls each frame,
 * so they arrive on a later frame than the request. Loading marks an ad unit ready, Show uses that
 * up and opens the card, Tick runs its countdown, and CloseCard reports the end. The card's object
 * and the record of what it shows are kept apart, so Tick can notice that the object has gone and
 * close the record too. App-open ads borrow the same card and queue.
 */
#include "platform/services/house_ad_network.h"

#include "engine/assets/scene_reader.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Platform
{

using Quillet::Sdk::AdFormat;

/// Gives the network its frames, whatever scene is loaded.
class HouseAdClock final : public Engine::Component
{
public:
    HouseAdNetwork* network = nullptr;

private:
    void Update() override
    {
        if (network)
            network->Tick();
    }
};

namespace
{

bool IsFullScreen(AdFormat format)
{
    return format != AdFormat::Banner;
}

} // namespace

HouseAdNetwork::HouseAdNetwork() = default;

HouseAdNetwork::~HouseAdNetwork()
{
    // The clock's object is persistent and may outlive the network, so its pointer back is
    // cleared.
    if (_clock)
        _clock->network = nullptr;
}

void HouseAdNetwork::EnsureClock()
{
    if (_clock)
        return;
    Engine::Object& object = Engine::Scene::Create("HouseAdNetwork");
    object.MakePersistent();
    HouseAdClock& clock = object.Add<HouseAdClock>();
    clock.network = this;
    _clock = &clock;
}

// Counts in unscaled time, so slowing or pausing the game's time does not hold an answer back. An
// action added at 10.0 with 0.5 seconds runs in the first Tick at or after 10.5. Even 0 seconds
// waits for a Tick, so the caller never hears its answer inside its own call.
void HouseAdNetwork::After(double seconds, std::function<void()> action)
{
    EnsureClock();
    _timed.push_back({Engine::Time::UnscaledNow() + seconds, std::move(action)});
}

void HouseAdNetwork::Tick()
{
    const double now = Engine::Time::UnscaledNow();
    // What is due may schedule more; that waits for the next frame.
    std::vector<Timed> due;
    for (auto it = _timed.begin(); it != _timed.end();)
    {
        // Due actions are moved out before any runs, because an action that calls After would
        // change the list during the loop. Those due in the same frame run in the order they were
        // added, not by due time.
        if (it->due <= now)
        {
            due.push_back(std::move(*it));
            it = _timed.erase(it);
        }
        else
            ++it;
    }
    for (Timed& timed : due)
        timed.action();
    if (_shown && _card)
    {
        // A card shown at 20.0 with 5 seconds counts as watched from the first Tick at or after
        // 25.0. The flag lets this happen once a card.
        if (!_shown->isWatched && now >= _shown->endsAt)
        {
            _shown->isWatched = true;
            // Without a delay the reward comes here, while the card is still up. With one,
            // CloseCard schedules it instead.
            if (_shown->format == AdFormat::Rewarded && _behaviour.rewardDelaySeconds <= 0 && _listener)
                _listener->OnRewardReceived(_shown->info, {"coins", 1});
        }
        RefreshCountdown();
    }
    else if (_shown && !_card)
    {
        // The scene that held the card went; so did the card.
        CloseCard();
    }
}

void HouseAdNetwork::InitializeSdk()
{
    if (_isVerbose)
        Engine::Log::Info("[HouseAdNetwork] starts{}", _hasKey ? " with a key" : " without a key");
    After(0, [this] {
        _isInitialized = true;
        if (_listener)
            _listener->OnSdkInitialized();
    });
}

void HouseAdNetwork::Load(AdFormat format, const std::string& adUnitId)
{
    // A unit that is loading or already loaded ignores the request without an event. A stalled
    // request leaves no mark, so the unit can be loaded once stalling is switched off.
    if (_loading[adUnitId] || _ready[adUnitId] || _behaviour.stallsLoads)
        return;
    _loading[adUnitId] = true;
    After(_behaviour.loadSeconds, [this, format, adUnitId] {
        // Cleared before the listener hears anything, so it can ask for another load from within
        // its failure event.
        _loading[adUnitId] = false;
        if (!_listener)
            return;
        if (_behaviour.failsLoads)
        {
            _listener->OnAdLoadFailed(format, adUnitId, {kNoFill, "NoFill", "the house has no ad to give"});
            return;
        }
        // Set before the event, so the listener can show the ad from within it.
        _ready[adUnitId] = true;
        _listener->OnAdLoaded(format, adUnitId);
    });
}

bool HouseAdNetwork::IsReady(AdFormat /*format*/, const std::string& adUnitId) const
{
    const auto found = _ready.find(adUnitId);
    // An open card makes every unit unready, since there is room for only one at a time.
    return found != _ready.end() && found->second && !_card;
}

// Puts up the object only. The caller fills _shown next, which holds the countdown and decides who
// is told of the close.
bool HouseAdNetwork::OpenCard()
{
    const Engine::Ref<Engine::Object> original = Engine::SceneReader::FindTemplate(kCardTemplate);
    if (!original)
        return false;
    Engine::Object& card = Engine::Scene::Instantiate(*original);
    card.MakePersistent();
    _card = &card;
    if (const Engine::Ref<Engine::Object> close = card.Find("AdClose"))
        if (const Engine::Ref<Engine::Button> button = close->Get<Engine::Button>())
            button->Clicked.Subscribe(*button, [this] { CloseCard(); });
    return true;
}

void HouseAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    Quillet::Sdk::AdInfo info{.adUnitId = adUnitId,
                              .networkName = std::string(kNetworkName),
                              .placement = placement,
                              .networkPlacement = "house_card",
                              .revenue = 0};
    // OpenCard stands last because it creates the card; the other checks must pass first. A
    // missing template is reported like an ad that is not ready.
    if (!IsFullScreen(format) || !IsReady(format, adUnitId) || !OpenCard())
    {
        if (_listener)
            _listener->OnAdDisplayFailed(format, info, {kNotReady, "NotReady", "no ad is ready to show"});
        return;
    }
    // One load pays for one showing, so the unit needs another Load before its next Show.
    _ready[adUnitId] = false;
    EnsureClock();
    _shown = std::make_unique<ShownCard>(
        ShownCard{format, info, Engine::Time::UnscaledNow() + _behaviour.countdownSeconds, false, nullptr});
    RefreshCountdown();
    if (_listener)
    {
        _listener->OnAdDisplayed(format, info);
        // Set after the record took its copy, so only the revenue event carries the amount; the
        // displayed, reward and hidden events say 0.
        info.revenue = _behaviour.revenue;
        _listener->OnAdRevenuePaid(format, info);
    }
}

void HouseAdNetwork::ShowHouseCard(std::function<void()> closed)
{
    if (_card || !OpenCard())
    {
        // With a card already up, or no template, the callback runs at once, so the caller is not
        // left waiting for a close.
        if (closed)
            closed();
        return;
    }
    EnsureClock();
    // Starts out as watched with its end at the present time, so there is no countdown and Tick
    // gives no reward for it.
    _shown = std::make_unique<ShownCard>(
        ShownCard{AdFormat::Interstitial, {}, Engine::Time::UnscaledNow(), true, std::move(closed)});
    RefreshCountdown();
}

void HouseAdNetwork::RefreshCountdown()
{
    if (!_card || !_shown)
        return;
    const bool isRewarded = _shown->format == AdFormat::Rewarded;
    // Never below 0, as a frame may come after the end. Rounded up below, 4.2 seconds left reads 5
    // s, and 0.3 reads 1 s.
    const double left = std::max(0.0, _shown->endsAt - Engine::Time::UnscaledNow());
    const Engine::Ref<Engine::Object> countdown = _card->Find("Countdown");
    const Engine::Ref<Engine::Object> earned = _card->Find("Earned");
    if (countdown)
    {
        countdown->SetActive(!_shown->isWatched);
        if (const Engine::Ref<Engine::Object> text = countdown->Find("Text"))
            if (const Engine::Ref<Engine::Label> label = text->Get<Engine::Label>())
                label->SetText(
                    fmt::format("{} {} s", isRewarded ? "Reward in" : "Closes in", static_cast<int>(std::ceil(left))));
    }
    if (earned)
        earned->SetActive(_shown->isWatched && isRewarded);
}

void HouseAdNetwork::CloseCard()
{
    if (_card)
        _card->Destroy();
    _card = nullptr;
    // Both the card and its record are gone before anyone is told, so a callback can open the next
    // card. A second close finds no record and sends nothing.
    const std::unique_ptr<ShownCard> shown = std::move(_shown);
    if (!shown)
        return;
    // A card with its own callback tells only that; the mediation listener hears nothing.
    if (shown->closed)
    {
        shown->closed();
        return;
    }
    if (!_listener)
        return;
    const Quillet::Sdk::AdInfo info = shown->info;
    // With a delay of 2, the hidden event goes out now and the reward follows 2 seconds later. A
    // card closed before its countdown ended earns none. The info is captured by copy because the
    // record dies with this call.
    if (shown->format == AdFormat::Rewarded && shown->isWatched && _behaviour.rewardDelaySeconds > 0)
        After(_behaviour.rewardDelaySeconds, [this, info] {
            if (_listener)
                _listener->OnRewardReceived(info, {"coins", 1});
        });
    _listener->OnAdHidden(shown->format, info);
}

void HouseAdNetwork::CreateBanner(const std::string& adUnitId, Quillet::Sdk::BannerPlace place)
{
    _bannerUnit = adUnitId;
    _bannerPlace = place;
    After(_behaviour.loadSeconds, [this, adUnitId] {
        // Only the unit created last is answered. Creating B while A is loading, or destroying A,
        // silences A's answer.
        if (!_listener || _bannerUnit != adUnitId)
            return;
        if (_behaviour.failsLoads)
            _listener->OnAdLoadFailed(AdFormat::Banner, adUnitId, {kNoFill, "NoFill", "the house has no banner"});
        else
            _listener->OnAdLoaded(AdFormat::Banner, adUnitId);
    });
}

void HouseAdNetwork::ShowBanner(const std::string& adUnitId)
{
    if (adUnitId != _bannerUnit || _banner)
        return;
    const Engine::Ref<Engine::Object> original = Engine::SceneReader::FindTemplate(kBannerTemplate);
    if (!original)
        return;
    Engine::Object& banner = Engine::Scene::Instantiate(*original);
    banner.MakePersistent();
    const bool isTop = _bannerPlace == Quillet::Sdk::BannerPlace::TopCenter;
    // The template has a strip for each edge, so the one opposite the chosen place is switched
    // off.
    if (const Engine::Ref<Engine::Object> strip = banner.Find(isTop ? "Bottom" : "Top"))
        strip->SetActive(false);
    _banner = &banner;
    if (_listener)
    {
        Quillet::Sdk::AdInfo info{.adUnitId = adUnitId,
                                  .networkName = std::string(kNetworkName),
                                  .placement = "",
                                  .networkPlacement = "house_banner",
                                  .revenue = _behaviour.revenue};
        // Reported when the banner object is made, so one object earns once.
        _listener->OnAdRevenuePaid(AdFormat::Banner, info);
    }
}

void HouseAdNetwork::HideBanner(const std::string& adUnitId)
{
    if (adUnitId == _bannerUnit && _banner)
        _banner->SetActive(false);
}

void HouseAdNetwork::DestroyBanner(const std::string& adUnitId)
{
    if (adUnitId != _bannerUnit)
        return;
    if (_banner)
        _banner->Destroy();
    _banner = nullptr;
    _bannerUnit.clear();
}

bool HouseAdNetwork::IsBannerShown() const
{
    return _banner && _banner->IsActiveInScene();
}

namespace
{

// An app-open ad that is shown through the network's house card and reports through the events it
// is given. It refuses while another card is up.
class HouseAppOpenAd final : public Quillet::Sdk::AppOpenAd
{
public:
    explicit HouseAppOpenAd(HouseAdNetwork& network) : _network(network) {}

    void Show(Quillet::Sdk::AppOpenAdEvents events) override
    {
        if (_network.IsCardShown())
        {
            if (events.failedToPresent)
                events.failedToPresent("another ad is on the screen");
            return;
        }
        // Shared because the events are needed both below and when the card closes. The callback
        // holds them and not this ad, so the ad may be released while its card is up.
        const auto shared = std::make_shared<Quillet::Sdk::AppOpenAdEvents>(std::move(events));
        _network.ShowHouseCard([shared] {
            if (shared->dismissed)
                shared->dismissed();
        });
        if (shared->presented)
            shared->presented();
        if (shared->impressionRecorded)
            shared->impressionRecorded();
        if (shared->paid)
            shared->paid("USD", kValueMicros);
    }

private:
    // Millionths of the currency passed along with it: 0.012345 US dollars.
    static constexpr int64_t kValueMicros = 12345;

    HouseAdNetwork& _network;
};

} // namespace

void HouseAppOpenAds::Load(const std::string& adUnitId, Loaded done)
{
    // With no unit, or while loads are stalled, the callback is never called.
    if (adUnitId.empty() || _network._behaviour.stallsLoads)
        return;
    // The wait sits in the network's queue but uses this object, which must therefore live until
    // the answer. Whether the load fails is decided when it is answered, not when it is asked for.
    // Each success hands over a new ad, and a failure gives null with a reason.
    _network.After(_network._behaviour.loadSeconds, [this, done = std::move(done)] {
        if (!done)
            return;
        if (_network._behaviour.failsLoads)
            done(nullptr, "the house has no ad to give");
        else
            done(std::make_shared<HouseAppOpenAd>(_network), "");
    });
}

} // namespace Platform
