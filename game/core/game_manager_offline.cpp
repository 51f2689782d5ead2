// Offline income: filled in when the welcome-back reward is built.
#include "game/core/game_manager.h"

void GameManager::CheckOfflineReward() {}

void GameManager::GetOfflineReward(int /*rate*/) {}

void GameManager::StageOfflineRewardInit() {}

void GameManager::GetStageOfflineReward(int /*stage*/) {}
