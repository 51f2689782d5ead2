#pragma once

#include "engine/device/wall_clock.h"
#include "framework/analytics/event_handlers.h"

#include <string>
#include <string_view>

// NOLINTBEGIN(readability-identifier-naming): the handlers are named for their back-end, and the event and parameter
// names are sent as they stand
namespace Quillet::Core::AnalyticsV2::Handlers
{

/// The app analytics service's events, by name.
enum class EFirebaseEvent
{
    ad_interstitial = 0,
    ad_rewarded = 1,
    ad_banner = 2,
    ad_impression_invalid = 3,
    level_start = 4,
    level_end = 5,
    tutorial_complete = 6,
    earn_virtual_currency = 7,
    spend_virtual_currency = 8,
};

enum class EFirebaseParamKey
{
    action = 0,
    placement = 1,
    is_first = 2,
    world_id = 3,
    stage_id = 4,
    stage_state = 5,
    fail = 6,
    success = 7,
    timespent = 8,
    virtual_currency_name = 9,
    item_name = 10,
    value = 11,
    fail_platform = 12,
    fail_code = 13,
};

enum class EFirebaseAction
{
    load = 0,
    fail_load = 1,
    loaded = 2,
    prompt = 3,
    start = 4,
    fail_start = 5,
    show = 6,
    fail_show = 7,
    complete = 8,
    fail_complete = 9,
    click = 10,
    revenue_paid = 11,
};

/// Builds and sends the ad events of the app analytics service. Every event carries the user properties last.
class FirebaseHelper
{
public:
    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement, bool isFirst);
    /// The error text is not sent.
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                              const ErrorInfo& errorInfo);
    /// As the service's own ad-impression event.
    static void RevenuePaid(const RevenuePaidInfo& info);
    /// An impression of an ad unit that is not ours; no user properties.
    static void SendInvalidUnitIdEvent(const RevenuePaidInfo& info, std::string_view adType);
};

/// The app analytics handler of one kind of ad; `isFirst` stays set until the first ad of the kind is shown.
class AdsEventHandler_Firebase : public IAdsEventHandler
{
public:
    AdsEventHandler_Firebase(std::string_view className, EFirebaseEvent eventName, std::string_view firstKey);

    bool IsFirst() const;
    void SetIsFirst(bool isFirst);

    void Load(std::string_view placement) override;
    void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Loaded(std::string_view placement) override;
    void Prompt(std::string_view placement) override;
    void Start(std::string_view placement) override;
    void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Show(std::string_view placement) override;
    void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Complete(std::string_view placement) override;
    void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Click(std::string_view adUnitId) override;
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) override;

protected:
    std::string_view ClassName() const { return _className; }

private:
    void Send(std::string_view method, EFirebaseAction action, std::string_view placement);
    void SendFail(std::string_view method, EFirebaseAction action, std::string_view placement,
                  const ErrorInfo& errorInfo);

    std::string_view _className;
    EFirebaseEvent _eventName;
    std::string_view _firstKey;
};

class InterstitialEventHandler_Firebase final : public AdsEventHandler_Firebase
{
public:
    InterstitialEventHandler_Firebase();
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);
};

class RewardedEventHandler_Firebase final : public AdsEventHandler_Firebase
{
public:
    RewardedEventHandler_Firebase();
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);
};

class BannerEventHandler_Firebase final : public AdsEventHandler_Firebase
{
public:
    BannerEventHandler_Firebase();
};

class ResourceEventHandler_Firebase final : public IResourceEventHandler
{
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

class CustomEventHandler_Firebase final : public ICustomEventHandler
{
public:
    void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>* stringParams,
                         const std::vector<CustomEventLongParam>* longParams,
                         const std::vector<CustomEventDoubleParam>* doubleParams) override;
};

class MobileNotificationEventHandler_Firebase final : public IMobileNotificationEventHandler
{
public:
    void Send(std::string_view action, std::string_view placement) override;
};

/// Sends stage starts and ends once the social SDK is up; an end right after the start of the same stage carries the
/// time spent.
class StageEventHandler_Firebase final : public StageEventHandlerBase
{
public:
    StageEventHandler_Firebase();

    /// "stage_007" from "stage" and 7.
    static std::string TypeIdToStr(std::string_view type, int id);

protected:
    void OnStart(const StageShape& shape) override;
    void OnComplete(const StageShape& shape, int score) override;
    void OnFail(const StageShape& shape) override;

private:
    struct Texts
    {
        std::string world;
        std::string stage;
        std::string state;

        friend bool operator==(const Texts&, const Texts&) = default;
    };

    static Texts TextsOf(const StageShape& shape);
    void SendStartEvent(const Texts& texts);
    void SendEndEvent(const Texts& texts, bool isComplete) const;

    Engine::LocalTime _startTime;
    Texts _last;
};

} // namespace Quillet::Core::AnalyticsV2::Handlers
// NOLINTEND(readability-identifier-naming)
