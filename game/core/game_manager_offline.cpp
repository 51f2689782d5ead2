// Offline income: while the game is closed, in the background or on another cafe, a cafe's tables keep earning.
// The minutes count from the stage's last save; an absence is offered once, in the welcome-back popup or on the
// world map, and each claim starts the minutes afresh.
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/interface/ui_manager.h"
#include "game/stations/table.h"

#include <algorithm>
#include <chrono>

namespace
{

/// The formula's own factor, on top of the stage's.
constexpr int64_t kOfflineFactor = 2;
/// The world map pays twice what it lists.
constexpr int64_t kStageRewardRate = 2;

/// Whole minutes away since `record`'s last save, toward zero; a clock set back since gives a negative count.
int MinutesSince(const InstanceSaveData& record)
{
    const Engine::LocalTime now = Engine::Time::Local();
    const std::chrono::duration<double, std::ratio<60>> minutes = now - record.AwayFrom(now);
    return MyMath::Math::FloorToInt(std::clamp<double>(minutes.count(), INT32_MIN, INT32_MAX));
}

/// The income of `minutes` (already capped) at `tables` tables of `stage`, within 32 bits.
int Income(int minutes, int tables, const Stage& stage)
{
    const int64_t amount = int64_t{minutes} * tables * stage.OfflineReward() * stage.MoneyUnit() * kOfflineFactor;
    return GameManager::SaturateMoney(amount);
}

} // namespace

void GameManager::CheckOfflineReward()
{
    // Whatever the check finds, the absence has been looked at: later saves stamp the time again unless an
    // income now waits for its claim.
    _isOfflineCheckDue = false;
    const InstanceSaveData& record = _instanceData[_stageIndex];
    if (record.lastConnectTime == InstanceSaveData::kNever)
        return;
    int minutes = MinutesSince(record);
    if (minutes < _offlineMinMinutes)
        return;
    _activeTableCount = static_cast<int>(
        std::ranges::count_if(_tables, [](const auto& table) { return table && table->Owner().IsActive(); }));
    minutes = std::min(minutes, _offlineMaxMinutes);
    _offlineReward = Income(minutes, _activeTableCount, CurStageData());
    if (_offlineReward > 0)
        if (const auto ui = Singletons::uiManager)
            ui->OfflineRewardUIOpen(_offlineReward);
}

void GameManager::GetOfflineReward(int rate)
{
    AddMoney(int64_t{rate} * _offlineReward);
    // Cleared before the save, which then stamps the time: the same minutes are never paid twice.
    _offlineReward = 0;
    _isOfflineCheckDue = false;
    SaveInstanceData();
    ItemChange.Raise();
    if (const auto guide = Singletons::guideManager)
        guide->ActiveIfHeldBack();
}

void GameManager::StageOfflineRewardInit()
{
    _stageOfflineReward.Clear();
    for (int i = 0; i < _stageDatas.Count() && i < _instanceData.Count(); ++i)
    {
        const InstanceSaveData& record = _instanceData[i];
        // The current stage's open income is the welcome-back popup's to pay.
        const bool isOfferedHere = i == _stageIndex && IsOfflineIncomeOpen();
        int reward = 0;
        if (record.lastConnectTime != InstanceSaveData::kNever && !isOfferedHere)
        {
            const int minutes = MinutesSince(record);
            if (minutes >= _offlineMinMinutes)
                reward = Income(std::min(minutes, _offlineMaxMinutes), record.activeTableCount, *_stageDatas[i]);
        }
        _stageOfflineReward.Add(reward);
    }
}

void GameManager::GetStageOfflineReward(int stage)
{
    if (!_stageOfflineReward.HasIndex(stage) || !_instanceData.HasIndex(stage))
        return;
    AddMoney(kStageRewardRate * _stageOfflineReward[stage]);
    Engine::Prefs::SetInt("Money", _money);
    _stageOfflineReward[stage] = 0;
    InstanceSaveData& record = _instanceData[stage];
    record.Stamp();
    record.SaveConnectTime();
    if (stage == _stageIndex)
    {
        _offlineReward = 0;
        _isOfflineCheckDue = false;
    }
    ItemChange.Raise();
    if (const auto guide = Singletons::guideManager)
        guide->ActiveIfHeldBack();
}
