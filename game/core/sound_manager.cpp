#include "game/core/sound_manager.h"

#include "engine/assets/fields.h"

void SoundManager::PlayFX(SoundId /*id*/) {}

void SoundManager::PlayFX(SoundId /*id*/, float /*pitch*/) {}

void SoundManager::PlayBGM() {}

void SoundManager::StopBGM() {}

void SoundManager::Fields(Engine::FieldList& /*fields*/) {}
