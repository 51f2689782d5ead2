#include "game/core/game_manager.h"

#include "engine/assets/fields.h"
#include "game/characters/player.h"
#include "game/core/stage.h"

#include <algorithm>

int GameManager::SaturateMoney(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxMoney));
}

GameManager::GameManager() = default;

void GameManager::SetStageIndex(int index)
{
    _stageIndex = index;
}

::Player& GameManager::Player() const
{
    return *_player;
}

Stage& GameManager::CurStageData() const
{
    return *_stageDatas[_stageIndex];
}

void GameManager::SetStageDecoration(int decoration)
{
    _stageDecoration = decoration;
    StageDecorationChange.Raise();
}

int GameManager::MoneyCount() const
{
    const int unit = CurStageData().MoneyUnit();
    return _money / unit + (_money % unit > 0 ? 1 : 0);
}

void GameManager::SetPlayerMoveSpeedLevel(int level)
{
    _playerMoveSpeedLevel = level;
}

void GameManager::SetWorkerMoveSpeedLevel(int level)
{
    _workerMoveSpeedLevel = level;
}

void GameManager::ItemCountInit() {}

bool GameManager::CheckInterstitialTime()
{
    return enableInterstitialCoroutine;
}

void GameManager::SetStageObjects() {}

void GameManager::SetPlayerMoveSpeedAnimation() {}

void GameManager::SetWorkerMoveSpeedAnimation() {}

void GameManager::PlayMoneyCheat() {}

void GameManager::Fields(Engine::FieldList& fields)
{
    fields("_stageDatas", _stageDatas);
    fields("_player", _player);
}

void GameManager::Awake() {}

void GameManager::Start() {}

void GameManager::OnFocus(bool /*hasFocus*/) {}

void GameManager::OnQuit() {}

Engine::Routine GameManager::LoadingCheck()
{
    co_return;
}
