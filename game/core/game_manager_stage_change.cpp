// Moving between cafes: filled in when the world map's stage change is built.
#include "game/core/game_manager.h"

void GameManager::StageChange(int /*index*/) {}
