/*
 * Names the members of the tutorial types to the engine's field list; a GuideData holds StageGuide
 * lists and each of those holds Guide steps, so the three methods describe one nested tree.
 */
#include "game/core/guide_data.h"

#include "engine/assets/fields.h"
#include "game/stations/area.h"

void Guide::Fields(Engine::FieldList& fields)
{
    fields("transform", transform);
    fields("textID", textID);
    fields("modelOffsetPosition", modelOffsetPosition);
    fields("checkArea", checkArea);
    fields("createObject", createObject);
    fields("disableObject", disableObject);
}

void StageGuide::Fields(Engine::FieldList& fields)
{
    fields("guide", guide);
}

void GuideData::Fields(Engine::FieldList& fields)
{
    fields("_stageGuide", _stageGuide);
    fields("_stageFinishGuide", _stageFinishGuide);
}
