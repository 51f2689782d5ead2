#include "game/core/game_manager.h"

void GameManager::StageProgressCheck(Engine::Vec3 /*position*/, bool /*isUseTween*/) {}

void GameManager::ActiveStageListButton() {}

void GameManager::DecorationChange(int /*index*/) {}
