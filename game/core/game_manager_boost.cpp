// Timed boosts: filled in when the boost routines are built.
#include "game/core/game_manager.h"

void GameManager::SetBoostObject() {}
