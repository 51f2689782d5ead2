// The timed ad offers: filled in when the floor pads, HUD buttons and upgrade pads offer their ads.
#include "game/core/game_manager.h"

void GameManager::StartOffers() {}

Engine::Routine GameManager::ADObjectCheck()
{
    co_return;
}
