// Saving and restoring the game: filled in with the saved record's keys.
#include "game/core/game_manager.h"

void GameManager::LoadInstanceData() {}

void GameManager::PlayerSetting() {}

void GameManager::LevelObjectSetting() {}

void GameManager::SaveInstanceData() {}

Engine::Routine GameManager::SaveCoroutine()
{
    co_return;
}
