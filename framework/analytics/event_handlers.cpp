#include "framework/analytics/event_handlers.h"

#include "engine/core/enum_names.h"

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Kind = StageShape::Kind;

StageShape Numbered(Kind kind, int worldId, int stageId, std::string_view stateName = {})
{
    return {.kind = kind, .worldId = worldId, .stageId = stageId, .stateName = stateName};
}

StageShape Typed(Kind kind, std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                 std::string_view stateName = {})
{
    return {.kind = kind,
            .worldId = worldId,
            .stageId = stageId,
            .worldType = worldType,
            .stageType = stageType,
            .stateName = stateName};
}

} // namespace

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

void StageEventHandlerBase::StartStage(int stageId)
{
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
    OnStart(Typed(Kind::TypedStage, {}, 0, stageType, stageId));
}

void StageEventHandlerBase::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId)
{
    OnStart(Typed(Kind::TypedWorldStage, worldType, worldId, stageType, stageId));
}

void StageEventHandlerBase::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                                       std::string_view stateName)
{
    OnStart(Typed(Kind::TypedWorldStageState, worldType, worldId, stageType, stageId, stateName));
}

void StageEventHandlerBase::CompleteStage(int stageId, int score)
{
    OnComplete(Numbered(Kind::Stage, 0, stageId), score);
}

void StageEventHandlerBase::CompleteStage(int worldId, int stageId, int score)
{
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
    OnComplete(Typed(Kind::TypedWorldStageState, worldType, worldId, stageType, stageId, stateName), score);
}

void StageEventHandlerBase::FailStage(int stageId)
{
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

} // namespace Quillet::Core::AnalyticsV2::Handlers
