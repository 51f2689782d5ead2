/*
 * Answers the game's calls to outside services inside the process. Calls are written as a service
 * name, a call name and JSON arguments to one event file that the reporting services share by
 * reference, and its clock also drives the timers and the remote configuration's due time. Answers
 * come back in three ways: within the call itself, from a separate thread, or from the per-frame
 * call, which raises the configuration event and runs the queued review answers. Without that
 * per-frame call, the delayed answers stay pending.
 */
#include "platform/services/stand_in_services.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Platform
{
namespace
{

using Engine::Json;

std::string Name(auto value)
{
    return std::string(Engine::EnumName(value));
}

} // namespace

void StandInAttribution::Start(const Quillet::Sdk::AttributionConfig& config)
{
    _config = config;
    // For the token and the secret, only whether they are present goes into the event.
    _events.Write("attribution", "Start",
                  {{"environment", Name(config.environment)},
                   {"logLevel", Name(config.logLevel)},
                   {"hasAppToken", !config.appToken.empty()},
                   {"hasAppSecret", config.appSecret.has_value()},
                   {"sendInBackground", config.sendInBackground},
                   {"eventBuffering", config.eventBuffering},
                   {"launchDeferredDeeplink", config.launchDeferredDeeplink}});
}

void StandInAttribution::TrackEvent(std::string_view token)
{
    _events.Write("attribution", "TrackEvent", {{"token", token}});
}

void StandInAttribution::TrackAdRevenue(const Quillet::Sdk::AdRevenue& revenue)
{
    _events.Write("attribution", "TrackAdRevenue",
                  {{"source", revenue.source},
                   {"revenue", revenue.revenue},
                   {"currency", revenue.currency},
                   {"adNetwork", revenue.adNetwork},
                   {"adUnit", revenue.adUnit},
                   {"placement", revenue.placement}});
}

void StandInSocial::Init(std::function<void()> done)
{
    _events.Write("social", "Init");
    // The flag is set before the callback runs, so code inside `done` already sees the service as
    // initialized. The callback runs within this call, and an empty one is skipped.
    _isInitialized = true;
    if (done)
        done();
}

void StandInSocial::ActivateApp()
{
    ++_activations;
    _events.Write("social", "ActivateApp");
}

void StandInSocial::SetAdvertiserTrackingEnabled(bool enabled)
{
    _events.Write("social", "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

// A std::thread that is destroyed while joinable ends the process, so every check is joined first.
// Destruction therefore blocks until the callbacks have returned, and a callback must not destroy
// this object, as its thread would then wait for itself.
StandInAppAnalytics::~StandInAppAnalytics()
{
    for (std::thread& check : _checks)
        check.join();
}

void StandInAppAnalytics::LogEvent(std::string_view name, const Parameters& parameters)
{
    // Starting from an object makes an event without parameters write {} instead of null.
    Json written = Json::object();
    // Each parameter holds one of several types; the visit stores it as the matching JSON type. If
    // a name occurs twice, the later value replaces the earlier one.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { written[parameter.name] = value; }, parameter.value);
    _events.Write("app_analytics", "LogEvent", {{"name", name}, {"parameters", std::move(written)}});
}

void StandInAppAnalytics::LogCrash(std::string_view line)
{
    _events.Write("app_analytics", "LogCrash", {{"line", line}});
}

void StandInAppAnalytics::CheckAndFixDependencies(std::function<void(int status)> done)
{
    _events.Write("app_analytics", "CheckAndFixDependencies");
    // `done` is moved into the thread because it outlives this call. It runs off the caller's
    // thread, so whatever it touches must allow for that. The thread object stays in the list
    // until destruction, even after its work has ended.
    _checks.emplace_back([done = std::move(done)] {
        if (done)
            done(kAvailable);
    });
}

void StandInGameAnalytics::SetBuildFromAppVersion()
{
    _events.Write("game_analytics", "SetBuildFromAppVersion");
}

// The file is read at once, but the event that announces it waits for AfterFrame. The due time is
// set even when there is no usable file, so listeners still hear of an update, with zero keys if
// nothing was ever read.
void StandInGameAnalytics::Initialize()
{
    _events.Write("game_analytics", "Initialize");
    ReadRemoteConfig();
    // The seconds are a double, and milliseconds with an integer count do not accept one, hence
    // the cast: 1 * 1000 gives 1000 ms.
    _remoteConfigDue = _events.Now() + std::chrono::milliseconds(static_cast<int64_t>(kArrivalSeconds * 1000));
}

// Replaces the configuration only after a complete, successful parse. On each early return the
// former content stays, which at first is an empty object, so lookups and dumps work either way.
void StandInGameAnalytics::ReadRemoteConfig()
{
    const std::filesystem::path path = _dataFolder / kRemoteConfigName;
    std::error_code error;
    // The overload with an error code returns false instead of throwing when the path cannot be
    // examined. A missing file is normal and is not logged.
    if (!std::filesystem::exists(path, error))
        return;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // The one test below thus covers bad syntax, an empty file and a valid document of another
    // kind, such as an array; `!file` covers a file that did not open.
    Json read = Json::parse(text.str(), nullptr, false);
    if (!file || !read.is_object())
    {
        Engine::Log::Error("The remote configuration in {} is no JSON object; the game plays without it",
                           kRemoteConfigName);
        return;
    }
    _remoteConfig = std::move(read);
}

std::optional<std::string> StandInGameAnalytics::GetRemoteConfigsValueAsString(std::string_view key) const
{
    const auto found = _remoteConfig.find(key);
    if (found == _remoteConfig.end())
        return std::nullopt;
    // Dumping a string would add quotes and escapes, so strings are returned as they are. Other
    // values become their JSON text: 3 gives "3" and true gives "true".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

void StandInGameAnalytics::AfterFrame()
{
    if (!_remoteConfigDue || _events.Now() < *_remoteConfigDue)
        return;
    // Cleared before the event is raised, so each Initialize leads to one announcement. A handler
    // that calls Initialize again sets a new due time, which clearing afterwards would wipe out.
    _remoteConfigDue.reset();
    _events.Write("game_analytics", "RemoteConfigsUpdated", {{"keys", _remoteConfig.size()}});
    _updated.Raise();
}

void StandInGameAnalytics::SubscribeToAdImpressions()
{
    _events.Write("game_analytics", "SubscribeToAdImpressions");
}

void StandInGameAnalytics::SetCustomDimension01(std::string_view dimension)
{
    _events.Write("game_analytics", "SetCustomDimension01", {{"dimension", dimension}});
}

void StandInGameAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                      std::string_view placement)
{
    _events.Write("game_analytics", "AddAdEvent",
                  {{"action", Name(action)}, {"type", Name(type)}, {"sdk", sdkName}, {"placement", placement}});
}

// Shares its event name with the other two overloads; in the file, the "error" key tells this form
// apart, as "duration" does for the next.
void StandInGameAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                      std::string_view placement, AdError error)
{
    _events.Write("game_analytics", "AddAdEvent",
                  {{"action", Name(action)},
                   {"type", Name(type)},
                   {"sdk", sdkName},
                   {"placement", placement},
                   {"error", Name(error)}});
}

void StandInGameAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                      std::string_view placement, int64_t duration)
{
    _events.Write("game_analytics", "AddAdEvent",
                  {{"action", Name(action)},
                   {"type", Name(type)},
                   {"sdk", sdkName},
                   {"placement", placement},
                   {"duration", duration}});
}

void StandInGameAnalytics::AddDesignEvent(std::string_view name, std::optional<float> value)
{
    Json arguments = {{"name", name}};
    // Tests for presence, not for zero: a value of 0 is written, and a missing one leaves the key
    // out.
    if (value)
        arguments["value"] = *value;
    _events.Write("game_analytics", "AddDesignEvent", std::move(arguments));
}

void StandInGameAnalytics::AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                            std::string_view itemType, std::string_view itemId)
{
    _events.Write(
        "game_analytics", "AddResourceEvent",
        {{"flow", Name(flow)}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

// Optional parts are left out rather than written empty. With an empty `progression02` and
// `progression03` and a score of 0, the event holds status, progression01 and score.
void StandInGameAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                               std::string_view progression02, std::string_view progression03,
                                               std::optional<int> score)
{
    Json arguments = {{"status", Name(status)}, {"progression01", progression01}};
    if (!progression02.empty())
        arguments["progression02"] = progression02;
    if (!progression03.empty())
        arguments["progression03"] = progression03;
    if (score)
        arguments["score"] = *score;
    _events.Write("game_analytics", "AddProgressionEvent", std::move(arguments));
}

// Adds the finished stretches to the one still running, if any. A timer started at 0 ms, paused at
// 300, resumed at 1000 and read at 1200 gives 300 + 200 = 500.
int64_t StandInGameAnalytics::MillisOf(const Timer& timer) const
{
    int64_t millis = timer.runMillis;
    if (timer.runningSince)
        millis += std::chrono::duration_cast<std::chrono::milliseconds>(_events.Now() - *timer.runningSince).count();
    return millis;
}

void StandInGameAnalytics::StartTimer(std::string_view name)
{
    // Starting a name that is already in use discards its earlier time and begins again from zero.
    _timers.insert_or_assign(std::string(name), Timer{.runningSince = _events.Now()});
    _events.Write("game_analytics", "StartTimer", {{"name", name}});
}

int64_t StandInGameAnalytics::StopTimer(std::string_view name)
{
    int64_t millis = 0;
    // Stopping removes the timer, whether running or paused, so a second stop returns 0, just as
    // an unknown name does.
    if (const auto found = _timers.find(name); found != _timers.end())
    {
        millis = MillisOf(found->second);
        _timers.erase(found);
    }
    _events.Write("game_analytics", "StopTimer", {{"name", name}, {"millis", millis}});
    return millis;
}

void StandInGameAnalytics::PauseTimer(std::string_view name)
{
    if (const auto found = _timers.find(name); found != _timers.end() && found->second.runningSince)
    {
        // The total must be taken before `runningSince` is cleared, since MillisOf needs it to
        // count the current stretch. A timer that is already paused is left alone.
        found->second.runMillis = MillisOf(found->second);
        found->second.runningSince.reset();
    }
    _events.Write("game_analytics", "PauseTimer", {{"name", name}});
}

void StandInGameAnalytics::ResumeTimer(std::string_view name)
{
    // Only a paused timer gets a new start; doing this to a running one would lose the time since
    // its last start.
    if (const auto found = _timers.find(name); found != _timers.end() && !found->second.runningSince)
        found->second.runningSince = _events.Now();
    _events.Write("game_analytics", "ResumeTimer", {{"name", name}});
}

void StandInNotifications::RegisterChannel(const Channel& channel)
{
    // Registering an id again replaces the channel's former description.
    _channels.insert_or_assign(channel.id, channel);
    _events.Write("notifications", "RegisterChannel",
                  {{"id", channel.id},
                   {"name", channel.name},
                   {"description", channel.description},
                   {"importance", static_cast<int>(channel.importance)}});
}

void StandInNotifications::CancelAllDisplayed()
{
    _events.Write("notifications", "CancelAllDisplayed");
}

void StandInNotifications::CancelAllScheduled()
{
    _scheduled.clear();
    _events.Write("notifications", "CancelAllScheduled");
}

void StandInNotifications::CancelAll()
{
    _scheduled.clear();
    _events.Write("notifications", "CancelAll");
}

void StandInNotifications::SendNotification(const Notification& notification, std::string_view channelId)
{
    Json arguments = {{"title", notification.title},
                      {"text", notification.text},
                      {"fireTime", EventFile::TimeText(notification.fireTime)},
                      {"channel", channelId}};
    // A channel has to be registered before anything is sent on it; a later registration does not
    // bring back a dropped notification.
    if (!_channels.contains(channelId))
    {
        // The platform drops a notification on a channel that it does not know.
        arguments["dropped"] = true;
        _events.Write("notifications", "SendNotification", std::move(arguments));
        return;
    }
    // Entries stay here after their fire time has passed, until CancelAllScheduled or CancelAll
    // clears them.
    _scheduled.push_back({notification, std::string(channelId)});
    _events.Write("notifications", "SendNotification", std::move(arguments));
}

void StandInStoreReview::RequestReviewFlow(std::function<void(ErrorCode error, const ReviewInfo& info)> done)
{
    _events.Write("store_review", "RequestReviewFlow");
    ReviewInfo info{.id = "review-" + std::to_string(++_requests)};
    // The closure owns both the callback and the review info, because the local `info` is gone by
    // the time AfterFrame runs it. The counter is raised before use, so the first id is
    // "review-1".
    _answers.emplace_back([done = std::move(done), info = std::move(info)] {
        if (done)
            done(ErrorCode::NoError, info);
    });
}

void StandInStoreReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode error)> done)
{
    _events.Write("store_review", "LaunchReviewFlow", {{"id", info.id}});
    _answers.emplace_back([done = std::move(done)] {
        if (done)
            done(ErrorCode::NoError);
    });
}

void StandInStoreReview::AfterFrame()
{
    // An answer may ask again; that waits for the next frame.
    std::vector<std::function<void()>> due;
    // Swapping leaves the member list empty, so answers that queue more work do not disturb the
    // loop over `due`.
    due.swap(_answers);
    for (const std::function<void()>& answer : due)
        answer();
}

// The event file is declared first in the struct, so it is built before the services that hold a
// reference to it and destroyed after them.
StandInServices::StandInServices(const std::filesystem::path& dataFolder)
    : events(dataFolder),
      attribution(events),
      social(events),
      appAnalytics(events),
      gameAnalytics(events, dataFolder),
      notifications(events),
      review(events)
{
}

// The pointers lead to members of this object and are valid only while it lives. The struct cannot
// be copied or moved, because the app analytics member cannot.
Quillet::Sdk::Services StandInServices::Pointers()
{
    return {.attribution = &attribution,
            .social = &social,
            .appAnalytics = &appAnalytics,
            .gameAnalytics = &gameAnalytics,
            .ads = &ads,
            .appOpenAds = &appOpenAds,
            .notifications = &notifications,
            .review = &review};
}

void StandInServices::AfterFrame()
{
    // Goes first, so a review request made while the configuration event is raised is already
    // answered by the call below.
    gameAnalytics.AfterFrame();
    review.AfterFrame();
}

} // namespace Platform
