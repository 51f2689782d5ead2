#include "game/core/touch_manager.h"

#include "engine/assets/fields.h"

void TouchManager::Fields(Engine::FieldList& /*fields*/) {}
