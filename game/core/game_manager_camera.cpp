/*
 * Defines the camera move with an empty body, so calling it does nothing.
 */
#include "game/core/game_manager.h"

void GameManager::StartCameraMove(Engine::Ref<Engine::Object> /*target*/) {}
