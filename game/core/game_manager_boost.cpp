// Timed boosts: filled in when the boost routines are built.
#include "game/core/game_manager.h"

void GameManager::SetBoostObject() {}

Engine::Routine GameManager::PlayerMoveSpeedBoostOn(BoostAreaInfo /*info*/)
{
    co_return;
}

Engine::Routine GameManager::PlayerCapacityBoostOn(int /*level*/)
{
    co_return;
}

Engine::Routine GameManager::WorkerCapacityBoostOn(int /*level*/)
{
    co_return;
}

Engine::Routine GameManager::WorkerMoveSpeedBoostOn(int /*level*/)
{
    co_return;
}

Engine::Routine GameManager::PlayerPriceUpBoostOn(int /*level*/)
{
    co_return;
}

Engine::Routine GameManager::FoodEatSpeedBoostOn(int /*level*/)
{
    co_return;
}
