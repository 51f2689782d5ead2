#pragma once

#include "framework/analytics/event_handlers.h"
#include "framework/sdk/game_analytics.h"

#include <string>
#include <string_view>

// NOLINTBEGIN(readability-identifier-naming): the handlers are named for their back-end
namespace Quillet::Core::AnalyticsV2::Handlers
{

class GameAnalyticHelper
{
public:
    /// Only the ad mediation SDK's codes are known; any other failure is of an unknown kind.
    static Sdk::GameAnalytics::AdError GetAdError(const ErrorInfo& info);

private:
    static Sdk::GameAnalytics::AdError GetAdErrorFromMax(const ErrorInfo& info);
};

/// The game analytics handler of one kind of ad.
class AdsEventHandler_GameAnalytics : public IAdsEventHandler
{
public:
    AdsEventHandler_GameAnalytics(std::string_view className, Sdk::GameAnalytics::AdType type);

    void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Loaded(std::string_view placement) override;
    void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo) override;
    void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo) override;

protected:
    std::string_view ClassName() const { return _className; }
    void Send(Sdk::GameAnalytics::AdAction action, std::string_view placement) const;
    void SendFailure(std::string_view method, std::string_view placement, const ErrorInfo& errorInfo) const;

private:
    std::string_view _className;
    Sdk::GameAnalytics::AdType _type;
};

class InterstitialEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics
{
public:
    InterstitialEventHandler_GameAnalytics();
    void Show(std::string_view placement) override;
    void Click(std::string_view adUnitId) override;
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) override;
};

/// A click goes unreported: the rewarded ad's own events already tell how it went.
class RewardedEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics
{
public:
    RewardedEventHandler_GameAnalytics();
    /// With the time that the ad's timer ran.
    void Show(std::string_view placement) override;
    void Complete(std::string_view placement) override;
    void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo) override;
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) override;
};

/// A shown banner goes unreported: a banner stays up, and its loads already count.
class BannerEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics
{
public:
    BannerEventHandler_GameAnalytics();
    void Click(std::string_view adUnitId) override;
};

class ResourceEventHandler_GameAnalytics final : public IResourceEventHandler
{
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

class DesignEventHandler_GameAnalytics final : public DesignEventHandlerBase
{
protected:
    void OnEvent(const std::string& name, std::optional<float> value) override;
};

/// "Tutorial:Step01:Open".
class FunnelEventHandler_GameAnalytics final : public IFunnelEventHandler
{
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class StageEventHandler_GameAnalytics final : public StageEventHandlerBase
{
public:
    /// "world_1" with the default prefix.
    static std::string GetProgressionWorld(int worldId);
    static std::string GetProgressionStage(int stageId);

protected:
    void OnStart(const StageShape& shape) override;
    void OnComplete(const StageShape& shape, int score) override;
    void OnFail(const StageShape& shape) override;
};

/// The first stages' starts and ends as tutorial funnel steps.
class StageEventHandler_Funnel final : public StageEventHandlerBase
{
public:
    /// "Level003", "World001_Level003_boss", "area001_bonus003".
    static std::string MakeEventLog(const StageShape& shape);

protected:
    void OnStart(const StageShape& shape) override;
    void OnComplete(const StageShape& shape, int score) override;
    void OnFail(const StageShape& shape) override;
};

} // namespace Quillet::Core::AnalyticsV2::Handlers
// NOLINTEND(readability-identifier-naming)
