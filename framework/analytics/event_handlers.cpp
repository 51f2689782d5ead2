/*
 * Turns the many overloads of stage and design events into the few callbacks that a back-end
 * implements, and builds the texts for funnel names and ad traces. Each stage overload packs its
 * arguments into a StageShape tagged with a kind and calls OnStart, OnComplete or OnFail once;
 * each design overload joins its name parts and calls OnEvent once. Nothing is stored between
 * calls, and a shape borrows the caller's text. The kind tells a handler which fields were given,
 * so an overload and its kind must stay matched.
 */
#include "framework/analytics/event_handlers.h"

#include "engine/core/enum_names.h"

#include <fmt/format.h>

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Kind = StageShape::Kind;

// Builds the shapes without type texts, leaving worldType and stageType empty. The state name is
// empty too unless the caller gives one.
StageShape Numbered(Kind kind, int worldId, int stageId, std::string_view stateName = {})
{
    return {.kind = kind, .worldId = worldId, .stageId = stageId, .stateName = stateName};
}

// Builds the shapes with type texts. The arguments follow the order of the public overloads, each
// type text before its number.
StageShape Typed(Kind kind, std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                 std::string_view stateName = {})
{
    // Designated initialisers must follow the order in which StageShape declares its fields, so
    // reordering the fields there means reordering them here.
    return {.kind = kind,
            .worldId = worldId,
            .stageId = stageId,
            .worldType = worldType,
            .stageType = stageType,
            .stateName = stateName};
}

} // namespace

// This text becomes the first part of the name that FunnelEventName builds, so a change in what
// EnumName returns for a category changes the event name.
std::string_view NameOf(EFunnelCategory category)
{
    return Engine::EnumName(category);
}

std::string_view NameOf(EFunnelAction action)
{
    return Engine::EnumName(action);
}

std::string_view NameOf(EFunnelEventKey key)
{
    return Engine::EnumName(key);
}

// The action goes last although it is the second argument of SendFunnelEvent. Nothing is escaped:
// a log text of "Step01:a" gives "Tutorial:Step01:a:Open", four parts instead of three.
std::string FunnelEventName(EFunnelCategory category, std::string_view eventLog, EFunnelAction action)
{
    return fmt::format("{}:{}:{}", NameOf(category), eventLog, NameOf(action));
}

// The three parts after the placement are the error code, the name of the error's source and the
// error text, in that order. NameOf here is the overload for the error source, not one of the
// three defined above.
std::string FailText(std::string_view placement, const ErrorInfo& errorInfo)
{
    return fmt::format("placement: {},  {}:{}:{}", placement, errorInfo.ErrorCode(), NameOf(errorInfo.ErrorFromType()),
                       errorInfo.ErrorStr());
}

// The ad unit appears twice on purpose of the format: first the one the caller passed, then the
// one held in info, so the line shows both when they differ.
std::string RevenueText(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    return fmt::format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}", adUnitId,
                       info.Revenue(), info.NetworkName(), info.AdUnitId(), info.Placement());
}

void StageEventHandlerBase::StartStage(int stageId)
{
    // World 0 is only a filler here. Kind::Stage is what says that no world was given, so a real
    // world 0 sent through the next overload stays distinct.
    OnStart(Numbered(Kind::Stage, 0, stageId));
}

void StageEventHandlerBase::StartStage(int worldId, int stageId)
{
    OnStart(Numbered(Kind::WorldStage, worldId, stageId));
}

void StageEventHandlerBase::StartStage(int worldId, int stageId, std::string_view stateName)
{
    OnStart(Numbered(Kind::WorldStageState, worldId, stageId, stateName));
}

void StageEventHandlerBase::StartStage(std::string_view stageType, int stageId)
{
    // No world in this shape, so the world type is empty and the world number is the filler 0;
    // HasWorld is false for this kind.
    OnStart(Typed(Kind::TypedStage, {}, 0, stageType, stageId));
}

void StageEventHandlerBase::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId)
{
    OnStart(Typed(Kind::TypedWorldStage, worldType, worldId, stageType, stageId));
}

void StageEventHandlerBase::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                                       std::string_view stateName)
{
    // The fullest shape, with every field of StageShape supplied by the caller.
    OnStart(Typed(Kind::TypedWorldStageState, worldType, worldId, stageType, stageId, stateName));
}

void StageEventHandlerBase::CompleteStage(int stageId, int score)
{
    // CompleteStage(7, 500) becomes a Stage shape with stageId 7, and 500 travels beside it as the
    // score.
    OnComplete(Numbered(Kind::Stage, 0, stageId), score);
}

void StageEventHandlerBase::CompleteStage(int worldId, int stageId, int score)
{
    // With a third int the first becomes the world: CompleteStage(2, 7, 500) is world 2, stage 7,
    // score 500.
    OnComplete(Numbered(Kind::WorldStage, worldId, stageId), score);
}

void StageEventHandlerBase::CompleteStage(int worldId, int stageId, std::string_view stateName, int score)
{
    OnComplete(Numbered(Kind::WorldStageState, worldId, stageId, stateName), score);
}

void StageEventHandlerBase::CompleteStage(std::string_view stageType, int stageId, int score)
{
    OnComplete(Typed(Kind::TypedStage, {}, 0, stageType, stageId), score);
}

void StageEventHandlerBase::CompleteStage(std::string_view worldType, int worldId, std::string_view stageType,
                                          int stageId, int score)
{
    OnComplete(Typed(Kind::TypedWorldStage, worldType, worldId, stageType, stageId), score);
}

void StageEventHandlerBase::CompleteStage(std::string_view worldType, int worldId, std::string_view stageType,
                                          int stageId, std::string_view stateName, int score)
{
    // The score stays outside the shape, so the same shape type serves start and fail, which have
    // none.
    OnComplete(Typed(Kind::TypedWorldStageState, worldType, worldId, stageType, stageId, stateName), score);
}

void StageEventHandlerBase::FailStage(int stageId)
{
    // Failing uses the same kinds as starting, so a handler can read both through the same shape
    // logic.
    OnFail(Numbered(Kind::Stage, 0, stageId));
}

void StageEventHandlerBase::FailStage(int worldId, int stageId)
{
    OnFail(Numbered(Kind::WorldStage, worldId, stageId));
}

void StageEventHandlerBase::FailStage(int worldId, int stageId, std::string_view stateName)
{
    OnFail(Numbered(Kind::WorldStageState, worldId, stageId, stateName));
}

void StageEventHandlerBase::FailStage(std::string_view stageType, int stageId)
{
    OnFail(Typed(Kind::TypedStage, {}, 0, stageType, stageId));
}

void StageEventHandlerBase::FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId)
{
    OnFail(Typed(Kind::TypedWorldStage, worldType, worldId, stageType, stageId));
}

void StageEventHandlerBase::FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                                      std::string_view stateName)
{
    OnFail(Typed(Kind::TypedWorldStageState, worldType, worldId, stageType, stageId, stateName));
}

void DesignEventHandlerBase::SendEvent(std::string_view eventName)
{
    // The view is copied because OnEvent takes a std::string. An empty optional means no value was
    // given, which differs from a value of 0.
    OnEvent(std::string(eventName), std::nullopt);
}

void DesignEventHandlerBase::SendEvent(std::string_view eventName, float eventValue)
{
    OnEvent(std::string(eventName), eventValue);
}

void DesignEventHandlerBase::SendEvent(std::string_view category, std::string_view eventName)
{
    // SendEvent("Shop", "Open") reaches OnEvent as "Shop:Open". An empty category is not dropped
    // and would give ":Open".
    OnEvent(fmt::format("{}:{}", category, eventName), std::nullopt);
}

void DesignEventHandlerBase::SendEvent(std::string_view category, std::string_view eventName, float eventValue)
{
    OnEvent(fmt::format("{}:{}", category, eventName), eventValue);
}

void DesignEventHandlerBase::SendEvent(std::string_view mainCategory, std::string_view subCategory,
                                       std::string_view eventName)
{
    OnEvent(fmt::format("{}:{}:{}", mainCategory, subCategory, eventName), std::nullopt);
}

void DesignEventHandlerBase::SendEvent(std::string_view mainCategory, std::string_view subCategory,
                                       std::string_view eventName, float eventValue)
{
    OnEvent(fmt::format("{}:{}:{}", mainCategory, subCategory, eventName), eventValue);
}

void DesignEventHandlerBase::SendEvent(std::string_view mainCategory, std::string_view subCategory1,
                                       std::string_view subCategory2, std::string_view eventName)
{
    OnEvent(fmt::format("{}:{}:{}:{}", mainCategory, subCategory1, subCategory2, eventName), std::nullopt);
}

void DesignEventHandlerBase::SendEvent(std::string_view mainCategory, std::string_view subCategory1,
                                       std::string_view subCategory2, std::string_view eventName, float eventValue)
{
    // Four parts are the most any overload takes: "A", "B", "C", "D" and 1.5 become the name
    // "A:B:C:D" with the value 1.5.
    OnEvent(fmt::format("{}:{}:{}:{}", mainCategory, subCategory1, subCategory2, eventName), eventValue);
}

} // namespace Quillet::Core::AnalyticsV2::Handlers
