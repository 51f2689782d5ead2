#pragma once

#include "framework/analytics/adjust_event_settings.h"
#include "framework/analytics/event_handlers.h"

#include <string_view>

// NOLINTBEGIN(readability-identifier-naming): the handlers are named for their back-end
namespace Quillet::Core::AnalyticsV2::Handlers
{

/// Every impression's revenue goes to the attribution service.
class AdsEventHandler_Adjust : public IAdsEventHandler
{
public:
    explicit AdsEventHandler_Adjust(std::string_view className) : _className(className) {}

    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) override;

protected:
    std::string_view ClassName() const { return _className; }
    /// Counts one more shown ad of the kind, and sends the milestones that the counts have reached.
    void CountImpression(AdjustEventSettings::ESpecificValueStyle kind);
    void TrySendImpressionEvent(AdjustEventSettings::ESpecificValueStyle valueStyle, int value) const;

private:
    std::string_view _className;
};

class InterstitialEventHandler_Adjust final : public AdsEventHandler_Adjust
{
public:
    InterstitialEventHandler_Adjust() : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust") {}
    void Start(std::string_view placement) override;
    void Show(std::string_view placement) override;
};

class RewardedEventHandler_Adjust final : public AdsEventHandler_Adjust
{
public:
    RewardedEventHandler_Adjust() : AdsEventHandler_Adjust("RewardedEventHandler_Adjust") {}
    void Show(std::string_view placement) override;
};

/// A banner stays up and is not counted as an impression; only its revenue is sent.
class BannerEventHandler_Adjust final : public AdsEventHandler_Adjust
{
public:
    BannerEventHandler_Adjust() : AdsEventHandler_Adjust("BannerEventHandler_Adjust") {}
};

/// The stage milestones. Typed stages count only when their types are those of the settings.
class StageEventHandler_Adjust final : public StageEventHandlerBase
{
protected:
    void OnStart(const StageShape& shape) override;
    void OnComplete(const StageShape& shape, int score) override;
    void OnFail(const StageShape& shape) override;

private:
    static bool Matches(const StageShape& shape);
    static void SendStartEvent(int stageId);
    static void SendCompleteEvent(int stageId);
};

} // namespace Quillet::Core::AnalyticsV2::Handlers
// NOLINTEND(readability-identifier-naming)
