#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Sdk
{

/// The game analytics service: design, resource, progression and ad events, named timers, a custom dimension, and its
/// remote configuration.
class GameAnalytics
{
public:
    enum class AdAction
    {
        Clicked,
        Show,
        FailedShow,
        RewardReceived,
        Loaded,
    };

    enum class AdType
    {
        Interstitial,
        RewardedVideo,
        Banner,
    };

    enum class AdError
    {
        Unknown,
        Offline,
        NoFill,
        InternalError,
        InvalidRequest,
        UnableToPrecache,
    };

    enum class ResourceFlow
    {
        Source,
        Sink,
    };

    enum class ProgressionStatus
    {
        Start,
        Complete,
        Fail,
    };

    virtual ~GameAnalytics() = default;

    /// The build number is then the application's own version.
    virtual void SetBuildFromAppVersion() = 0;
    virtual void Initialize() = 0;
    /// From then on the ad mediation SDK's impression-level revenue reaches the service by itself.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void SetCustomDimension01(std::string_view dimension) = 0;

    virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) = 0;
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                            AdError error) = 0;
    /// `duration` in the unit that `StopTimer` answers.
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                            int64_t duration) = 0;
    /// `name` is made of parts joined by ":".
    virtual void AddDesignEvent(std::string_view name, std::optional<float> value) = 0;
    virtual void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) = 0;
    /// Empty texts after the first are left out; a score only goes with a completion.
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02, std::string_view progression03,
                                     std::optional<int> score) = 0;

    virtual void StartTimer(std::string_view name) = 0;
    /// The time since the start, in milliseconds, less any pause; 0 for a timer that was not started.
    virtual int64_t StopTimer(std::string_view name) = 0;
    virtual void PauseTimer(std::string_view name) = 0;
    virtual void ResumeTimer(std::string_view name) = 0;

    /// Raised on the main thread.
    virtual Engine::Event<>& RemoteConfigsUpdated() = 0;
    /// The whole remote configuration as JSON text.
    virtual std::string GetRemoteConfigsContentAsString() const = 0;
    /// Empty when the service has no value for the key.
    virtual std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const = 0;
};

} // namespace Quillet::Sdk
