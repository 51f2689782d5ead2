/*
 * Defines what a back-end handler implements for each kind of event, with text helpers and base
 * classes that shorten the work. A report arrives as a call on one of the interfaces. Ad handlers
 * override just the operations they need, while the other event interfaces are purely abstract.
 * For stage and design events, which have many overloads, a base class seals them all and folds
 * them into a few protected callbacks, so a back-end deriving from it sees one StageShape or one
 * joined name. Texts are passed as views, so a handler that keeps one past the call must copy it.
 */
#pragma once

#include "framework/analytics/analytics_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Core::AnalyticsV2::Handlers
{

// Supplies the first part of a funnel event name, through NameOf.
enum class EFunnelCategory
{
    Tutorial = 0,
    Normal = 1,
};

// Supplies the last part of a funnel event name, through NameOf.
enum class EFunnelAction
{
    Start = 0,
    End = 1,
    Open = 2,
};

// Has its own NameOf overload, but is not one of the parts that FunnelEventName joins.
enum class EFunnelEventKey
{
    FirstOpen = 0,
    World = 1,
    Level = 2,
};

// The overloads return views rather than strings, so callers such as FunnelEventName can format
// them without a copy.
std::string_view NameOf(EFunnelCategory category);
std::string_view NameOf(EFunnelAction action);
std::string_view NameOf(EFunnelEventKey key);

/// The design event of a funnel step: "Tutorial:Step01:Open".
std::string FunnelEventName(EFunnelCategory category, std::string_view eventLog, EFunnelAction action);

/// The trace line of an ad failure: "placement: shop,  509:MaxSdk:no fill".
std::string FailText(std::string_view placement, const ErrorInfo& errorInfo);
/// The trace line of an ad impression's revenue.
std::string RevenueText(std::string_view adUnitId, const RevenuePaidInfo& info);

/// What every handler is: one back-end's translation of one kind of event.
class IEventHandler
{
public:
    // Delegators own their handlers through pointers to the interface types, so deleting through a
    // base must reach the derived destructor.
    virtual ~IEventHandler() = default;
};

/// An ad event. An operation that a handler leaves alone sends nothing.
class IAdsEventHandler : public IEventHandler
{
public:
    // The defaults are empty rather than pure, so a handler whose signature doesn't match still
    // compiles and is silently never called. Marking each one override in the derived class turns
    // such a mismatch into an error.
    virtual void Load(std::string_view /*placement*/) {}
    // Failures come here only as an ErrorInfo; the delegator's overloads with loose error parts
    // have no counterpart in this interface.
    virtual void FailedToLoad(std::string_view /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Loaded(std::string_view /*placement*/) {}
    virtual void Prompt(std::string_view /*placement*/) {}
    virtual void Start(std::string_view /*placement*/) {}
    virtual void FailedToStart(std::string_view /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Show(std::string_view /*placement*/) {}
    virtual void FailedToShow(std::string_view /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Complete(std::string_view /*placement*/) {}
    virtual void FailedToComplete(std::string_view /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    // Receives an ad unit id, as RevenuePaid does, where the other operations receive a placement.
    virtual void Click(std::string_view /*adUnitId*/) {}
    virtual void RevenuePaid(std::string_view /*adUnitId*/, const RevenuePaidInfo& /*info*/) {}
};

/// A stage started, completed or failed, in six shapes each: by number only, or with type texts.
class IStageEventHandler : public IEventHandler
{
public:
    // All eighteen operations are pure, so a handler deriving directly from this interface must
    // write each of them. StageEventHandlerBase cuts that to three.
    virtual void StartStage(int stageId) = 0;
    virtual void StartStage(int worldId, int stageId) = 0;
    virtual void StartStage(int worldId, int stageId, std::string_view stateName) = 0;
    virtual void StartStage(std::string_view stageType, int stageId) = 0;
    virtual void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId) = 0;
    virtual void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                            std::string_view stateName) = 0;

    // The last int is always the score. CompleteStage(int, int) is therefore a stage and a score,
    // although StartStage(int, int) is a world and a stage.
    virtual void CompleteStage(int stageId, int score) = 0;
    virtual void CompleteStage(int worldId, int stageId, int score) = 0;
    virtual void CompleteStage(int worldId, int stageId, std::string_view stateName, int score) = 0;
    virtual void CompleteStage(std::string_view stageType, int stageId, int score) = 0;
    virtual void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                               int score) = 0;
    virtual void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                               std::string_view stateName, int score) = 0;

    virtual void FailStage(int stageId) = 0;
    virtual void FailStage(int worldId, int stageId) = 0;
    virtual void FailStage(int worldId, int stageId, std::string_view stateName) = 0;
    virtual void FailStage(std::string_view stageType, int stageId) = 0;
    virtual void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId) = 0;
    virtual void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                           std::string_view stateName) = 0;
};

/// One stage event in whichever shape it came.
struct StageShape
{
    // The order matters: the typed kinds must stay together at the end, because IsTyped compares
    // with TypedStage. A new kind without type texts belongs before it, and one without a world
    // must also be added to HasWorld.
    enum class Kind
    {
        Stage,
        WorldStage,
        WorldStageState,
        TypedStage,
        TypedWorldStage,
        TypedWorldStageState,
    };

    // Says which of the fields below carry data. The others keep fillers, so test the kind rather
    // than looking for a 0 or an empty text, which a caller may also pass as real data.
    Kind kind = Kind::Stage;
    int worldId = 0;
    int stageId = 0;
    // The three texts are views of the caller's arguments and are good only during the callback.
    // Copying a StageShape doesn't copy the text, so a handler that defers its work needs strings
    // of its own.
    std::string_view worldType;
    std::string_view stageType;
    std::string_view stateName;

    // Names the two kinds without a world, so the other four count as having one. For WorldStage
    // with worldId 0 this is true; for Stage, whose worldId is also 0, it is false.
    bool HasWorld() const { return kind != Kind::Stage && kind != Kind::TypedStage; }
    // TypedStage has the value 3, so WorldStageState at 2 is untyped, while TypedWorldStage at 4
    // is typed.
    bool IsTyped() const { return kind >= Kind::TypedStage; }
};

/// A stage handler that takes every shape through three operations.
class StageEventHandlerBase : public IStageEventHandler
{
public:
    // The overloads are final so that every shape is certain to pass through OnStart, OnComplete
    // or OnFail; a derived handler customises those instead.
    void StartStage(int stageId) final;
    void StartStage(int worldId, int stageId) final;
    void StartStage(int worldId, int stageId, std::string_view stateName) final;
    void StartStage(std::string_view stageType, int stageId) final;
    void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId) final;
    void StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                    std::string_view stateName) final;

    void CompleteStage(int stageId, int score) final;
    void CompleteStage(int worldId, int stageId, int score) final;
    void CompleteStage(int worldId, int stageId, std::string_view stateName, int score) final;
    void CompleteStage(std::string_view stageType, int stageId, int score) final;
    void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                       int score) final;
    void CompleteStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                       std::string_view stateName, int score) final;

    void FailStage(int stageId) final;
    void FailStage(int worldId, int stageId) final;
    void FailStage(int worldId, int stageId, std::string_view stateName) final;
    void FailStage(std::string_view stageType, int stageId) final;
    void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId) final;
    void FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                   std::string_view stateName) final;

protected:
    // Called once for each StartStage, whatever its shape. The handler must deal with all six
    // kinds, usually by asking HasWorld and IsTyped.
    virtual void OnStart(const StageShape& shape) = 0;
    // The score is passed beside the shape because only completion has one.
    virtual void OnComplete(const StageShape& shape, int score) = 0;
    virtual void OnFail(const StageShape& shape) = 0;
};

// Earning and spending are separate operations with the same arguments, so the direction lies in
// which one is called and not in a field.
class IResourceEventHandler : public IEventHandler
{
public:
    virtual void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) = 0;
    virtual void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) = 0;
};

// Receives the parts of a step separately. A back-end that wants a single name can join them with
// FunnelEventName, minding that its action comes last.
class IFunnelEventHandler : public IEventHandler
{
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) = 0;
};

/// Each list may be absent (null).
class ICustomEventHandler : public IEventHandler
{
public:
    // The parameters are const pointers, so the lists stay the caller's. A handler must check each
    // for null before reading it, and null is distinct from a list that is present but empty.
    virtual void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>* stringParams,
                                 const std::vector<CustomEventLongParam>* longParams,
                                 const std::vector<CustomEventDoubleParam>* doubleParams) = 0;
};

/// A design event in eight shapes: one to four name parts, each with or without a value.
class IDesignEventHandler : public IEventHandler
{
public:
    // Handlers get the name parts unjoined at this level; DesignEventHandlerBase is what joins
    // them.
    virtual void SendEvent(std::string_view eventName) = 0;
    virtual void SendEvent(std::string_view eventName, float eventValue) = 0;
    virtual void SendEvent(std::string_view category, std::string_view eventName) = 0;
    virtual void SendEvent(std::string_view category, std::string_view eventName, float eventValue) = 0;
    virtual void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName) = 0;
    virtual void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName,
                           float eventValue) = 0;
    virtual void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                           std::string_view eventName) = 0;
    virtual void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                           std::string_view eventName, float eventValue) = 0;
};

/// A design handler that takes every shape through one operation, with the name parts joined by ":" in order.
class DesignEventHandlerBase : public IDesignEventHandler
{
public:
    // Final for the same reason as in the stage base: all eight shapes reach OnEvent with the same
    // joining rule, so "Shop", "Gems", "Buy" arrives as "Shop:Gems:Buy".
    void SendEvent(std::string_view eventName) final;
    void SendEvent(std::string_view eventName, float eventValue) final;
    void SendEvent(std::string_view category, std::string_view eventName) final;
    void SendEvent(std::string_view category, std::string_view eventName, float eventValue) final;
    void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName) final;
    void SendEvent(std::string_view mainCategory, std::string_view subCategory, std::string_view eventName,
                   float eventValue) final;
    void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                   std::string_view eventName) final;
    void SendEvent(std::string_view mainCategory, std::string_view subCategory1, std::string_view subCategory2,
                   std::string_view eventName, float eventValue) final;

protected:
    // An absent value means that an overload without one was called, so test the optional itself:
    // a value of 0 is a real value. The name is a temporary built for the call, so keep a copy and
    // not a reference.
    virtual void OnEvent(const std::string& name, std::optional<float> value) = 0;
};

// A single pure operation with two texts, so a handler needs no base class to reduce overloads.
class IMobileNotificationEventHandler : public IEventHandler
{
public:
    virtual void Send(std::string_view action, std::string_view placement) = 0;
};

} // namespace Quillet::Core::AnalyticsV2::Handlers
