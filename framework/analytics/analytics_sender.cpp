/*
 * Starts the analytics service on demand and hands out one delegator for each kind of event. The
 * first accessor call runs Init, which loads the settings, builds the delegators, brings up the
 * game analytics service if there is one, and then handles the first-open event and the install
 * dimension. The working state is the single State object below, which a RunState callback clears.
 * User properties sit there too, kept apart by value type, and are copied into a report's
 * parameters on request. Markers that must outlast the state are kept in Prefs.
 */
#include "framework/analytics/analytics_sender.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "framework/analytics/adjust_event_settings.h"
#include "framework/analytics/debug_logger.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/services.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quillet::Core::AnalyticsV2
{
namespace
{

/// Properties of one kind of value, in the order in which they were added.
template <class Param>
class PropertySet
{
public:
    // Replaces the value in place if the key is there, so keys stay unique and a property keeps
    // its position: adding a, b and then a again leaves a, b.
    void Add(std::string_view key, auto value)
    {
        const auto found = Find(key);
        if (found != _params.end())
            found->Value = std::move(value);
        else
            _params.emplace_back(std::string(key), std::move(value));
    }

    void Remove(std::string_view key)
    {
        if (const auto found = Find(key); found != _params.end())
            _params.erase(found);
    }

    const std::vector<Param>& All() const { return _params; }

private:
    auto Find(std::string_view key)
    {
        return std::ranges::find_if(_params, [key](const Param& param) { return param.Name == key; });
    }

    std::vector<Param> _params;
};

struct State
{
    std::unique_ptr<Delegator::StageEventDelegator> stage;
    std::unique_ptr<Delegator::InterstitialEventDelegator> interstitial;
    std::unique_ptr<Delegator::RewardedEventDelegator> rewarded;
    std::unique_ptr<Delegator::BannerEventDelegator> banner;
    std::unique_ptr<Delegator::ResourceEventDelegator> resource;
    std::unique_ptr<Delegator::FunnelEventDelegator> funnel;
    std::unique_ptr<Delegator::CustomEventDelegator> custom;
    std::unique_ptr<Delegator::DesignEventDelegator> design;
    std::unique_ptr<Delegator::MobileNotificationEventDelegate> notification;
    /// A copy, so that it outlives the world that it was read from.
    std::optional<AnalyticsV2Settings> settings;
    bool isInited = false;
    PropertySet<CustomEventStringParam> strings;
    PropertySet<CustomEventLongParam> longs;
    PropertySet<CustomEventDoubleParam> doubles;
};

State state;

template <class T>
void Release(std::unique_ptr<T>& field)
{
    if (field)
        field->Release();
}

// Releases an earlier delegator before replacing it, which happens when Init runs again after
// SetIsInited(false).
template <class T>
void Create(std::unique_ptr<T>& field)
{
    Release(field);
    field = std::make_unique<T>();
    field->Init();
}

// The handlers belong to the services of the world that started them; the next run starts its own.
const Engine::RunState forgetSender([] {
    Release(state.stage);
    Release(state.interstitial);
    Release(state.rewarded);
    Release(state.banner);
    Release(state.resource);
    Release(state.funnel);
    Release(state.custom);
    Release(state.design);
    Release(state.notification);
    // Destroys the released delegators and also drops the settings, the user properties and the
    // started flag, so the next report runs Init in full.
    state = State();
});

// Takes the field by reference because it may still be empty here: Init fills it, and only then is
// it dereferenced.
template <class T>
T& Started(const std::unique_ptr<T>& field)
{
    AnalyticsSender::Init();
    return *field;
}

Sdk::GameAnalytics* GameAnalytics()
{
    return Sdk::Services::Current().gameAnalytics;
}

constexpr std::string_view kInstalledVersionKey = "C_V";

} // namespace

void AnalyticsSender::Init()
{
    if (state.isInited)
        return;
    // Comes before the delegators, as StageEventDelegator::TryAddFunnel reads the settings and
    // adds nothing while they are missing.
    LoadSettings();

    Create(state.stage);
    Create(state.interstitial);
    Create(state.rewarded);
    Create(state.banner);
    Create(state.resource);
    Create(state.funnel);
    Create(state.custom);
    Create(state.design);
    Create(state.notification);

    if (Sdk::GameAnalytics* gameAnalytics = GameAnalytics())
    {
        gameAnalytics->SetBuildFromAppVersion();
        gameAnalytics->Initialize();
        gameAnalytics->SubscribeToAdImpressions();
    }
    SendFirstOpenEvent();
    SetInstallDimension();
    // Set last, so nothing called above may use a delegator accessor: Started would enter Init
    // again.
    state.isInited = true;
}

bool AnalyticsSender::IsInited()
{
    return state.isInited;
}

// Changes the flag alone. After false, the next Init builds new delegators, so references taken
// earlier no longer hold, while settings and user properties stay.
void AnalyticsSender::SetIsInited(bool isInited)
{
    state.isInited = isInited;
}

void AnalyticsSender::LoadSettings()
{
    if (state.settings)
    {
        Engine::Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
        return;
    }
    try
    {
        // A missing asset and a thrown error both leave the settings empty, and Init goes on
        // without them.
        if (const Engine::Asset<AnalyticsV2Settings> loaded =
                Engine::Resources::Find<AnalyticsV2Settings>(AnalyticsV2Settings::kResourcePath))
            state.settings = *loaded;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[AnalyticsV2.Sender.LoadSettings] {}", error.what());
    }
    if (!state.settings)
    {
        Engine::Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    Engine::Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

void AnalyticsSender::SendFirstOpenEvent()
{
    std::string token;
    if (!AdjustEventSettings::Instance().TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App, token))
        return;
    // The token doubles as the Prefs key, so a changed token counts as not yet sent.
    if (token.empty() || Engine::Prefs::GetInt(token) == 1)
        return;
    // Marked before sending, so a token that Prefs remembers is not tracked a second time.
    Engine::Prefs::SetInt(token, 1);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    if (Sdk::AttributionService* attribution = Sdk::Services::Current().attribution)
        attribution->TrackEvent(token);
}

void AnalyticsSender::SetInstallDimension()
{
    const std::string& version = Engine::Device::Facts().version;
    // The first start finds no stored version and falls back to the current one, which counts as
    // new. If 1.0 was stored and the app is now 1.1, the player is OLD; while it is still 1.0,
    // NEW. An update never overwrites the stored version.
    const bool isNew = Engine::Prefs::GetText(kInstalledVersionKey, version) == version;
    if (isNew)
        Engine::Prefs::SetText(kInstalledVersionKey, version);
    if (Sdk::GameAnalytics* gameAnalytics = GameAnalytics())
        gameAnalytics->SetCustomDimension01(isNew ? "NEW" : "OLD");
}

Delegator::StageEventDelegator& AnalyticsSender::StageEvent()
{
    return Started(state.stage);
}

Delegator::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent()
{
    return Started(state.interstitial);
}

Delegator::RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent()
{
    return Started(state.rewarded);
}

Delegator::BannerEventDelegator& AnalyticsSender::AdsBannerEvent()
{
    return Started(state.banner);
}

Delegator::ResourceEventDelegator& AnalyticsSender::ResourceEvent()
{
    return Started(state.resource);
}

Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent()
{
    return Started(state.funnel);
}

Delegator::CustomEventDelegator& AnalyticsSender::CustomEvent()
{
    return Started(state.custom);
}

Delegator::DesignEventDelegator& AnalyticsSender::DesignEvent()
{
    return Started(state.design);
}

Delegator::MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent()
{
    return Started(state.notification);
}

// The pointer leads into the state, so it must not be kept past the end of the run.
const AnalyticsV2Settings* AnalyticsSender::Settings()
{
    return state.settings ? &*state.settings : nullptr;
}

void AnalyticsSender::OnPause(bool pauseStatus, std::string_view placement)
{
    Sdk::GameAnalytics* gameAnalytics = GameAnalytics();
    if (!gameAnalytics)
        return;
    if (pauseStatus)
        gameAnalytics->PauseTimer(placement);
    else
        gameAnalytics->ResumeTimer(placement);
}

// The event name is the Prefs key as it stands, in the same key space as the first-open tokens and
// C_V, so names must not collide with those.
bool AnalyticsSender::IsSendedEvent(std::string_view eventName)
{
    return Engine::Prefs::GetInt(eventName) == 1;
}

void AnalyticsSender::SetSendedEvent(std::string_view eventName)
{
    Engine::Prefs::SetInt(eventName, 1);
}

void AnalyticsSender::AddUserProperty(std::string_view key, std::string_view value)
{
    state.strings.Add(key, std::string(value));
}

// The value's type picks the set, so one key may stand once in each of the three. A plain int
// matches this and the double overload equally and needs a cast.
void AnalyticsSender::AddUserProperty(std::string_view key, int64_t value)
{
    state.longs.Add(key, value);
}

void AnalyticsSender::AddUserProperty(std::string_view key, double value)
{
    state.doubles.Add(key, value);
}

void AnalyticsSender::RemoveUserProperty(std::string_view key, std::string_view /*value*/)
{
    state.strings.Remove(key);
}

void AnalyticsSender::RemoveUserProperty(std::string_view key, int64_t /*value*/)
{
    state.longs.Remove(key);
}

void AnalyticsSender::RemoveUserProperty(std::string_view key, double /*value*/)
{
    state.doubles.Remove(key);
}

void AnalyticsSender::TryAppendUserPropertiesToFBParam(Sdk::AppAnalytics::Parameters* parameters)
{
    Sdk::AppAnalytics::Parameters dropped;
    // With a null pointer the properties go into a local list that is thrown away, which spares
    // the loops a check. Otherwise they are appended after what the caller's list holds, with no
    // test for equal names.
    Sdk::AppAnalytics::Parameters& list = parameters ? *parameters : dropped;
    for (const CustomEventStringParam& param : state.strings.All())
        list.push_back({param.Name, param.Value});
    for (const CustomEventLongParam& param : state.longs.All())
        list.push_back({param.Name, param.Value});
    for (const CustomEventDoubleParam& param : state.doubles.All())
        list.push_back({param.Name, param.Value});
}

} // namespace Quillet::Core::AnalyticsV2
