/*
 * Fans analytics reports out to the handlers of each back-end, one delegator per kind of event. A
 * shared template owns the handler list and drives its life: Init creates the list, then runs a
 * fixed series of virtual hooks in which a concrete delegator registers its handlers, and Release
 * destroys them. The concrete classes add typed report operations whose shapes follow the handler
 * interfaces. Two of them also hold a short history of reports outside the handler list, so
 * releasing the handlers leaves it alone. Init has to come first, since both registering and
 * reporting do nothing without a list.
 */
#pragma once

#include "framework/analytics/analytics_types.h"
#include "framework/analytics/event_handlers.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Core::AnalyticsV2::Delegator
{

// The face of a delegator without its handler type, so that delegators for different events can be
// held, started and stopped through one pointer type. The virtual destructor lets an owner delete
// them through it as well.
class IEventDelegator
{
public:
    virtual ~IEventDelegator() = default;
    virtual void Init() = 0;
    virtual void Release() = 0;
};

/// The one entry of one kind of event: it hands every report to its handlers, at most one a back-end, in the order in
/// which they were registered. Before `Init` and after `Release` reports go nowhere.
template <class T>
class EventDelegator : public IEventDelegator
{
public:
    void Init() override
    {
        // A second call leaves the existing handlers in place; without this check emplace would
        // destroy them and build a new set.
        if (_handlers)
            return;
        // The list must exist before the hooks run, because Add ignores handlers while there is
        // none.
        _handlers.emplace();
        // This sequence fixes the reporting order, since Add appends and Each walks from the
        // front. The hooks are virtual, so Init belongs after construction: called from a base
        // constructor, it would not reach the overrides of a derived class.
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
    }

    // Destroys the handlers along with the list, so a pointer obtained from Handlers must not be
    // used afterwards. A later Init starts again with new handlers.
    void Release() override { _handlers.reset(); }

    /// Null before `Init`.
    const std::vector<std::unique_ptr<T>>* Handlers() const { return _handlers ? &*_handlers : nullptr; }

protected:
    // Hooks that run from Init. The empty defaults mean that a kind of event skips a back-end
    // unless its delegator overrides the matching hook.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}

    // Meant to be called from the hooks. Handler needs a default constructor and must derive from
    // T, and T needs a virtual destructor, because the list deletes handlers through T.
    template <class Handler>
    void Add()
    {
        if (_handlers)
            _handlers->push_back(std::make_unique<Handler>());
    }

    /// Calls `report` on the handlers there were when it began; one added meanwhile waits for the next report.
    template <class Report>
    void Each(const Report& report)
    {
        if (!_handlers)
            return;
        // With three handlers, if the second adds a fourth, the count stays 3 and the new one is
        // not called for this report. Growing the vector moves only the owning pointers, so the
        // handler that is running stays where it is.
        const size_t count = _handlers->size();
        // A handler may release the list, or add to it, while it reports.
        for (size_t i = 0; i < count && _handlers && i < _handlers->size(); ++i)
            report(*(*_handlers)[i]);
    }

private:
    // No value means not initialised, while an empty vector means initialised with no back-end
    // registered. Handlers returns null for the first and a pointer to an empty list for the
    // second.
    std::optional<std::vector<std::unique_ptr<T>>> _handlers;
};

/// The ad events, of one kind of ad.
class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler>
{
public:
    virtual void Prompt(std::string_view placement);
    virtual void Load(std::string_view placement);
    virtual void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo);
    // Takes the error in loose parts. IAdsEventHandler accepts only an ErrorInfo, so the parts
    // must be put into one before a handler can receive them.
    virtual void FailedToLoad(std::string_view placement, EErrorFromType fromType, int errorCode,
                              std::string_view errorStr);
    virtual void Loaded(std::string_view placement);
    virtual void Start(std::string_view placement);
    virtual void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo);
    // Has no error text parameter, unlike the matching overloads for load, show and complete.
    virtual void FailedToStart(std::string_view placement, EErrorFromType fromType, int errorCode);
    virtual void Show(std::string_view placement);
    virtual void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo);
    virtual void FailedToShow(std::string_view placement, EErrorFromType fromType, int errorCode,
                              std::string_view errorStr);
    virtual void Complete(std::string_view placement);
    virtual void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo);
    virtual void FailedToComplete(std::string_view placement, EErrorFromType fromType, int errorCode,
                                  std::string_view errorStr);
    // Click and RevenuePaid are keyed by ad unit, not by placement as the operations above are.
    virtual void Click(std::string_view adUnitId);
    virtual void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info);
};

// Adds no operations of its own; it differs from the other ad delegators only in which handlers
// its hooks register. The dummy and funnel hooks keep their empty defaults.
class InterstitialEventDelegator : public AdsEventDelegator
{
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

// A separate type from the interstitial one, so each kind of ad has its own handler list and its
// own Init and Release.
class RewardedEventDelegator : public AdsEventDelegator
{
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

class BannerEventDelegator : public AdsEventDelegator
{
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

// Mirrors the six shapes of IStageEventHandler for start, complete and fail, so a new shape has to
// be added in both places.
class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler>
{
public:
    void StartStage(int stageId);
    void StartStage(int worldId, int stageId);
    void StartStage(int worldId, int stageId, std::string_view stateName);
    void StartStage(std::string_view stageType, int stageId);
    void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId);
    void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                    std::string_view stateName);

    // The score comes last in every overload, so two ints mean different things here and in
    // StartStage: CompleteStage(3, 500) is stage 3 with score 500, while StartStage(3, 5) is world
    // 3, stage 5.
    void CompleteStage(int stageId, int score);
    void CompleteStage(int worldId, int stageId, int score);
    void CompleteStage(int worldId, int stageId, std::string_view stateName, int score);
    void CompleteStage(std::string_view stageType, int stageId, int score);
    void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId, int score);
    void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                       std::string_view stateName, int score);

    void FailStage(int stageId);
    void FailStage(int worldId, int stageId);
    void FailStage(int worldId, int stageId, std::string_view stateName);
    void FailStage(std::string_view stageType, int stageId);
    void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId);
    void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                   std::string_view stateName);

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    /// Only when the settings are loaded and ask for it.
    void TryAddFunnel() override;
};

/// The virtual currency earned and spent. The latest reports are also kept, for whoever wants to see them.
class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler>
{
public:
    // Bounds the history: with 64 entries kept, a 65th report leaves the second one as the oldest.
    static constexpr size_t kKeptEvents = 64;

    enum class Flow
    {
        Source,
        Sink,
    };

    // Owns its strings, because the report operations receive views that may not outlive the call.
    struct Sent
    {
        Flow flow = Flow::Sink;
        std::string currency;
        int amount = 0;
        std::string placement;
        std::string itemId;
    };

    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId);
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId);
    /// Oldest first; at most `kKeptEvents`.
    const std::deque<Sent>& SentEvents() const { return _sent; }

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;

private:
    void Keep(Sent sent);

    // Separate from the handler list, so it survives Release and a following Init. SentEvents
    // returns a reference to this live deque, not a snapshot.
    std::deque<Sent> _sent;
};

/// The steps of the funnels. The latest are also kept, for whoever wants to see them.
class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler>
{
public:
    static constexpr size_t kKeptEvents = 64;

    // Keeps the parts of the step apart rather than the joined name that FunnelEventName builds.
    struct Sent
    {
        Handlers::EFunnelCategory category = Handlers::EFunnelCategory::Tutorial;
        Handlers::EFunnelAction action = Handlers::EFunnelAction::Start;
        std::string eventLog;
    };

    // The action comes before the log text here, whereas FunnelEventName takes it last.
    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action, std::string_view eventLog);
    /// Oldest first; at most `kKeptEvents`.
    const std::deque<Sent>& SentEvents() const { return _sent; }

protected:
    void TryAddGameAnalyticsHandler() override;

private:
    std::deque<Sent> _sent;
};

// Registers through the Firebase hook only. Parameters are grouped by type in separate lists, so
// an event with only integer parameters passes null for the strings and then the address of its
// long list.
class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler>
{
public:
    /// Any list may be null.
    void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>* stringParams = nullptr,
                         const std::vector<CustomEventLongParam>* longParams = nullptr,
                         const std::vector<CustomEventDoubleParam>* doubleParams = nullptr);

protected:
    void TryAddFirebaseHandler() override;
};

// The overloads differ in the number of name parts and in whether a float follows. Text is a name
// part and a number is the value, so SendEvent("Shop", 2.0f) has one part and a value, while
// SendEvent("Shop", "Open") has two parts and none.
class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler>
{
public:
    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, float eventValue);
    void SendEvent(std::string_view category, std::string_view eventName);
    void SendEvent(std::string_view category, std::string_view eventName, float eventValue);
    void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName);
    void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName,
                   float eventValue);
    void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                   std::string_view eventName);
    void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                   std::string_view eventName, float eventValue);

protected:
    void TryAddGameAnalyticsHandler() override;
};

// Has a single operation and overrides only the Firebase hook, so the other back-ends get no
// notification events from it.
class MobileNotificationEventDelegate : public EventDelegator<Handlers::IMobileNotificationEventHandler>
{
public:
    void Send(std::string_view action, std::string_view placement);

protected:
    void TryAddFirebaseHandler() override;
};

} // namespace Quillet::Core::AnalyticsV2::Delegator
