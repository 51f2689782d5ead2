#include "game/core/transition_manager.h"

#include "engine/assets/fields.h"

void TransitionManager::TransitionClose(float /*time*/) {}

void TransitionManager::TransitionOpen(float /*time*/) {}

void TransitionManager::Fields(Engine::FieldList& /*fields*/) {}
