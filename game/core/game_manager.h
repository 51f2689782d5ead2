#pragma once

#include "engine/assets/resources.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/device/wall_clock.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/character_data.h"
#include "game/core/cost_map.h"
#include "game/core/instance_save_data.h"
#include "game/core/singleton.h"

#include <cstdint>
#include <string>
#include <utility>

class BoostArea;
class CoffeeMachine;
class Counter;
class CreateArea;
class DoorCreateArea;
class DriveCarCounter;
class GoodsTable;
class GoodsTableCreateArea;
class HRUpgradeAreaOpenArea;
class MoneyArea;
class Node;
class PackageTable;
class Player;
class PlayerUpgradeAreaOpenArea;
class Stage;
class Table;
class Worker;
class TableCreateArea;
class TrashBox;
class UpgradeArea;

/// The heart of the game scene: the current stage and every stage's data, the wallet, the goods the player carries,
/// the upgrade levels, the boosts, the saved records of the stages and the lists of the current stage's stations and
/// pads. Its concerns are split over several files named `game_manager_*.cpp`.
class GameManager : public Singleton<GameManager>
{
public:
    /// The most the wallet holds: money is summed in 64 bits and stops here instead of wrapping.
    static constexpr int64_t kMaxMoney = INT32_MAX;
    /// Gives `value` as a 32-bit amount: below 0 gives 0, above the limit the limit.
    static int SaturateMoney(int64_t value);

    // Routine names that other parts stop and start.
    static constexpr Engine::RoutineName kCheckProgress = "CheckProgress";
    static constexpr Engine::RoutineName kSaveCoroutine = "SaveCoroutine";
    static constexpr Engine::RoutineName kLoadingCheck = "LoadingCheck";
    static constexpr Engine::RoutineName kStageChangeCoroutine = "StageChangeCoroutine";
    static constexpr Engine::RoutineName kADObjectCheck = "ADObjectCheck";
    static constexpr Engine::RoutineName kBoostADUICheck = "BoostADUICheck";
    static constexpr Engine::RoutineName kUpgradeAreaADCheck = "UpgradeAreaADCheck";
    static constexpr Engine::RoutineName kCameraMove = "CameraMove";
    static constexpr Engine::RoutineName kPlayerMoveSpeedBoostOn = "PlayerMoveSpeedBoostOn";
    static constexpr Engine::RoutineName kPlayerCapacityBoostOn = "PlayerCapacityBoostOn";
    static constexpr Engine::RoutineName kWorkerCapacityBoostOn = "WorkerCapacityBoostOn";
    static constexpr Engine::RoutineName kWorkerMoveSpeedBoostOn = "WorkerMoveSpeedBoostOn";
    static constexpr Engine::RoutineName kPlayerPriceUpBoostOn = "PlayerPriceUpBoostOn";
    static constexpr Engine::RoutineName kFoodEatSpeedBoostOn = "FoodEatSpeedBoostOn";

    GameManager();

    // Events, raised by whoever made the change.
    /// The wallet or the carried goods changed.
    Engine::Event<> ItemChange;
    /// The tutorial is to show its current step.
    Engine::Event<> GuideActiveEvent;
    /// The guided action was done: the tutorial hides the step and moves on.
    Engine::Event<> GuideInActiveEvent;
    /// The current stage's decoration changed.
    Engine::Event<> StageDecorationChange;

    // The stage.
    int StageIndex() const { return _stageIndex; }
    /// Also writes "StageIndex".
    void SetStageIndex(int index);
    const Engine::List<Engine::Ref<Stage>>& StageDatas() const { return _stageDatas; }
    Stage& CurStageData() const;
    float StageProgress() const { return _stageProgress; }
    void SetStageProgress(float progress) { _stageProgress = progress; }
    int ProgressIndex() const { return _progressIndex; }
    void SetProgressIndex(int index) { _progressIndex = index; }
    int StageDecoration() const { return _stageDecoration; }
    /// Raises `StageDecorationChange`.
    void SetStageDecoration(int decoration);
    Engine::LocalTime LastConnectTime() const { return _lastConnectTime; }
    void SetLastConnectTime(Engine::LocalTime time) { _lastConnectTime = time; }
    Engine::List<InstanceSaveData>& InstanceData() { return _instanceData; }
    bool StageChangeWait() const { return _stageChangeWait; }
    void SetStageChangeWait(bool wait) { _stageChangeWait = wait; }

    // Money, in currency units.
    int Money() const { return _money; }
    /// Stores the value within 0 and the limit; raises nothing.
    void SetMoney(int64_t money) { _money = SaturateMoney(money); }
    /// Adds `amount` (negative to take) within 0 and the limit; raises nothing.
    void AddMoney(int64_t amount) { SetMoney(int64_t{_money} + amount); }
    /// The wallet in bills of the current stage, a part bill counting as one.
    int MoneyCount() const;

    // The player and the carried goods.
    ::Player& Player() const;
    /// Empty while the scene has no player.
    Engine::Ref<::Player> PlayerRef() const { return _player; }
    CostMap& ItemCount() { return _itemCount; }
    void SetItemCount(CostMap counts) { _itemCount = std::move(counts); }

    // Levels of the current stage.
    int PlayerMaxCountLevel() const { return _playerMaxCountLevel; }
    void SetPlayerMaxCountLevel(int level) { _playerMaxCountLevel = level; }
    int PlayerMoveSpeedLevel() const { return _playerMoveSpeedLevel; }
    /// Also refreshes the walking animation and the speed-up particles.
    void SetPlayerMoveSpeedLevel(int level);
    int PlayerPriceUpLevel() const { return _playerPriceUpLevel; }
    void SetPlayerPriceUpLevel(int level) { _playerPriceUpLevel = level; }
    int WorkerCount() const { return _workerCount; }
    void SetWorkerCount(int count) { _workerCount = count; }
    int WorkerMaxCountLevel() const { return _workerMaxCountLevel; }
    void SetWorkerMaxCountLevel(int level) { _workerMaxCountLevel = level; }
    int WorkerMoveSpeedLevel() const { return _workerMoveSpeedLevel; }
    /// Also refreshes the staff's walking animation.
    void SetWorkerMoveSpeedLevel(int level);

    // Boosts: each factor is 1 and each level -1 while no boost of that kind runs.
    float PlayerCapacityBoost() const { return _playerCapacityBoost; }
    int PlayerCapacityBoostLevel() const { return _playerCapacityBoostLevel; }
    float PlayerMoveSpeedBoost() const { return _playerMoveSpeedBoost; }
    int PlayerMoveSpeedBoostLevel() const { return _playerMoveSpeedBoostLevel; }
    int SelectedPlayerMoveSpeedBoostItem() const { return _selectedPlayerMoveSpeedBoostItem; }
    float PlayerPriceUpBoost() const { return _playerPriceUpBoost; }
    float WorkerCapacityBoost() const { return _workerCapacityBoost; }
    int WorkerCapacityBoostLevel() const { return _workerCapacityBoostLevel; }
    float WorkerMoveSpeedBoost() const { return _workerMoveSpeedBoost; }
    int WorkerMoveSpeedBoostLevel() const { return _workerMoveSpeedBoostLevel; }
    float FoodEatSpeedBoost() const { return _foodEatSpeedBoost; }
    float BoostTime() const { return _boostTime; }
    float UIBoostTime() const { return _uiBoostTime; }

    // Fixed factors.
    float PriceDouble() const { return _priceDouble; }
    float MoveSpeedDouble() const { return _moveSpeedDouble; }
    float VipPriceRate() const { return _vipPriceRate; }
    float VipFoodSellTimeRate() const { return _vipFoodSellTimeRate; }
    float VipFoodEatTimeRate() const { return _vipFoodEatTimeRate; }

    // Offline income.
    int ActiveTableCount() const { return _activeTableCount; }
    void SetActiveTableCount(int count) { _activeTableCount = count; }
    int OfflineMinMinutes() const { return _offlineMinMinutes; }
    int OfflineMaxMinutes() const { return _offlineMaxMinutes; }
    int OfflineReward() const { return _offlineReward; }
    Engine::List<int>& StageOfflineReward() { return _stageOfflineReward; }
    void SetStageOfflineReward(Engine::List<int> rewards) { _stageOfflineReward = std::move(rewards); }

    // The current stage's objects, in the order of the stage's arrays (the order of the saved lists).
    Engine::List<Engine::Ref<MoneyArea>>& MoneyAreas() { return _moneyAreas; }
    Engine::List<Engine::Ref<CoffeeMachine>>& CoffeeMachines() { return _coffeeMachines; }
    Engine::List<Engine::Ref<PackageTable>>& PackageTables() { return _packageTables; }
    Engine::List<Engine::Ref<Counter>>& Counters() { return _counters; }
    Engine::List<Engine::Ref<DriveCarCounter>>& DriveCarCounters() { return _driveCarCounters; }
    Engine::List<Engine::Ref<Node>>& Nodes() { return _nodes; }
    Engine::List<Engine::Ref<CreateArea>>& CreateAreas() { return _createAreas; }
    Engine::List<Engine::Ref<UpgradeArea>>& UpgradeAreas() { return _upgradeAreas; }
    Engine::List<Engine::Ref<TableCreateArea>>& TableCreateAreas() { return _tableCreateAreas; }
    Engine::List<Engine::Ref<DoorCreateArea>>& DoorCreateAreas() { return _doorCreateAreas; }
    Engine::List<Engine::Ref<::TrashBox>>& TrashBox() { return _trashBox; }
    Engine::List<Engine::Ref<HRUpgradeAreaOpenArea>>& HRUpgradeAreaOpenAreas() { return _hrUpgradeAreaOpenAreas; }
    Engine::List<Engine::Ref<::PlayerUpgradeAreaOpenArea>>& PlayerUpgradeAreaOpenArea()
    {
        return _playerUpgradeAreaOpenAreas;
    }
    Engine::List<Engine::Ref<GoodsTableCreateArea>>& GoodsTableCreateAreas() { return _goodsTableCreateAreas; }
    Engine::List<Engine::Ref<GoodsTable>>& GoodsTables() { return _goodsTables; }
    Engine::List<Engine::Ref<Table>>& Tables() { return _tables; }

    // Operations of this file's concerns.
    /// Recounts the carried goods from the stack, dropping items that are gone, and raises `ItemChange`.
    void ItemCountInit();
    /// The gate of VIP visitors and the holiday offer: once past the first steps of the tutorial, for good.
    bool CheckInterstitialTime();
    /// Shows the current stage, places the player and the camera and rebuilds the lists of its objects.
    void SetStageObjects();
    void SetPlayerMoveSpeedAnimation();
    void SetWorkerMoveSpeedAnimation();
    /// The staff's "MoveSpeed" at their speed level and boost.
    float WorkerMoveSpeedAnimation() const;
    /// A developer's shortcut: 10,000 bills.
    void PlayMoneyCheat();
    /// Starts "CameraMove": shows `target` for a moment, then follows the player again.
    void StartCameraMove(Engine::Ref<Engine::Object> target);

    // Stage progress, unlocks and decoration (game_manager_progress.cpp).
    /// Recounts what is built on the current stage and shows it on the progress bar, with stars from `position`
    /// when `isUseTween`.
    void StageProgressCheck(Engine::Vec3 position, bool isUseTween);
    void ActiveStageListButton();
    /// Applies decoration `index` to the current stage and stores it.
    void DecorationChange(int index);
    /// Applies decoration `index` to stage `stage` and stores it; for the current stage also raises the event.
    void DecorationChange(int index, int stage);
    void DecorationChangeAll(int index);
    /// Shows one star and the progress bar at its value; `count` is not used.
    void PlayStartEffect(int count, bool isUseTween);

    // Offline income (game_manager_offline.cpp).
    void CheckOfflineReward();
    void GetOfflineReward(int rate);
    void StageOfflineRewardInit();
    void GetStageOfflineReward(int stage);

    // Saving and restoring (game_manager_save.cpp).
    void LoadInstanceData();
    void PlayerSetting();
    void LevelObjectSetting();
    void SaveInstanceData();

    // Timed boosts (game_manager_boost.cpp). Each routine runs under its name (`kPlayerCapacityBoostOn` and so on):
    /// a grant stops the running one of its name first, with `RestartBoost`.
    Engine::Routine PlayerCapacityBoostOn(int level);
    Engine::Routine PlayerMoveSpeedBoostOn(BoostAreaInfo info);
    Engine::Routine PlayerPriceUpBoostOn(int level);
    Engine::Routine WorkerCapacityBoostOn(int level);
    Engine::Routine WorkerMoveSpeedBoostOn(int level);
    Engine::Routine FoodEatSpeedBoostOn(int level);
    /// Stops the routine `name` without its end step and runs `routine` under that name from its start.
    void RestartBoost(Engine::RoutineName name, Engine::Routine routine);
    /// Shows the player's boost objects of stage `stageIndex` and the current decoration.
    void SetBoostObject(int stageIndex);

    // Stage change (game_manager_stage_change.cpp).
    /// Moves to stage `index` behind the curtain, unless it is the current one or a change is under way.
    void StageChange(int index);

    // The timed ad offers (game_manager_offers.cpp); each routine starts itself again at the end of its cycle.
    Engine::Routine ADObjectCheck();
    Engine::Routine BoostADUICheck();
    Engine::Routine UpgradeAreaADCheck();
    /// Begins the floor pad offer's cycle again, with its full wait; the boost popups call it as they close.
    void RestartADObjectCheck();

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    // Plain fields that other parts read and write directly.
    /// The scene is loading or a stage change runs: the player stands, triggers ignore the player, offers wait.
    bool isLoading = true;
    /// Music may start; set by the first counter that opens.
    bool isEnablePlayBGM = false;
    /// Not saved: the table chosen for the next seated customer.
    Engine::Ref<Table> selectedTable;
    /// Designer switch: every rewarded offer grants its reward at once, without an ad.
    bool NoRewardADS = false;
    /// Saving and restoring of the stage records; when off only the wallet is saved.
    bool instanceSave = true;
    Engine::Asset<BoostADData> boostADData;
    /// Seconds of the timed offers.
    float adObjectCheckTimer = 60;
    float adBoostUICheckTimer = 120;
    float adBoostUIRemainTimer = 15;
    float adUpgradeAreaCheckTimer = 150;
    float adUpgradeAreaRemainTimer = 15;
    /// Metres a carried stack of packages sits higher and further forward than other goods; X is not used.
    float coffeePackagePositionX = 0;
    float coffeePackagePositionY = 0.2f;
    float coffeePackagePositionZ = 0.3f;
    /// Suffix of the progress text.
    std::string progressText100 = " / 100";
    bool enableInterstitialCoroutine = false;
    /// Game time of the last save.
    float saveInstanceDataTime = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    void WipeTestVersionSave();
    void RebuildRegistry(const Stage& stage);
    /// Lists a station spot with its pads, its station and the station's pile.
    void ListNode(const Engine::Ref<Node>& node);
    /// Runs the build step `index` that has just completed: what it opens, what it hides, its floor, a save.
    void CompleteStep(int index);
    /// How many of the current stage's buildable objects stand, and how many there are.
    std::pair<int, int> CountBuilt() const;
    /// Shows the progress on the world map's gauge and on the HUD.
    void ShowStageProgress(float previous, Engine::Vec3 position, bool isUseTween);
    /// Offers or opens the stage after the current one by the current percentage.
    void UnlockNextStage(int percent);
    void ShowProgressBar();
    void StartSpawners();
    void StopSpawners();
    /// Builds the coloured models of the current cafe's visitors, so that the first of each kind costs no more as it
    /// comes than any later one; run while the loading screen or the curtain hides the cafe.
    void PaintVisitors() const;
    /// Whether the offers may run: after the first steps of the first stage, and from the second stage on.
    bool IsOfferTime() const;
    /// The offers' common start: loading over, the stage far enough, then `seconds` of game time.
    Engine::Routine OfferWait(float seconds);
    /// The boost objects' build effect at `position`, half a metre up.
    void PlayBuildEffect(Engine::Vec3 position) const;
    /// The factor of level `level` in `factors`: its last entry past the end.
    static float FactorOf(const Engine::List<float>& factors, int level);
    const BoostADData& BoostData() const;
    /// Hides every level object of the staff boost `which` on every worker of every stage; with `isShown`, shows
    /// the object of `level` instead, with a build effect at each active worker.
    void ShowWorkerBoostObjects(BoostObject Worker::*which, int level, bool isShown);
    /// The player's boost object of `stage`, the current decoration and `level`, or empty.
    Engine::Ref<Engine::Object> PlayerBoostObject(bool isSpeed, int stage, int level) const;
    /// Draws the kind of the next floor pad among those that may be offered, and gives its pad nearest the player.
    Engine::Ref<BoostArea> ChooseFloorPad() const;
    /// The first floor pad ever shown is pointed out by the camera while the tutorial runs.
    void ShowFirstFloorPad(BoostArea& pad);
    Engine::Routine StageChangeCoroutine(int index);
    /// Writes the money and the current stage's record, gathered from the scene first when `isGathered`.
    void SaveRecord(bool isGathered);
    /// Empties every stock, queue and carried stack of the current stage without giving goods back one by one.
    void ClearStage();
    /// Closes an office panel or boost popup that is open: the player leaves its pad without walking off it.
    void ClosePadPopups();
    /// Whether the offline income of the current stage is still to be checked or claimed; saves then keep the
    /// stage's earlier connect time, so that quitting with it unclaimed loses none of it.
    bool IsOfflineIncomeOpen() const { return _isOfflineCheckDue || _offlineReward > 0; }

    Engine::Routine LoadingCheck();
    /// Completes the stage's build steps as their objects appear (game_manager_progress.cpp).
    Engine::Routine CheckProgress();
    /// Shows `target` for a moment and comes back to the player (game_manager_camera.cpp).
    Engine::Routine CameraMove(Engine::Ref<Engine::Object> target);
    /// Saves now and then (game_manager_save.cpp).
    Engine::Routine SaveCoroutine();
    /// Starts the timed ad offers (game_manager_offers.cpp).
    void StartOffers();

    /// Refreshes the next stage's slot in the stage list and its pin on the world map.
    void RefreshNextStageEntries(int next, bool isFree);

    // Reused buffer for the progress text.
    std::string _sb;
    int _stageIndex = 0;
    int _money = 0;
    Engine::List<Engine::Ref<Stage>> _stageDatas;
    float _stageProgress = 0;
    int _progressIndex = 0;
    int _stageDecoration = 0;
    Engine::LocalTime _lastConnectTime = InstanceSaveData::kNever;
    Engine::Ref<::Player> _player;
    int _playerMaxCountLevel = 0;
    int _playerMoveSpeedLevel = 0;
    int _playerPriceUpLevel = 0;
    float _playerCapacityBoost = 1;
    int _playerCapacityBoostLevel = -1;
    float _playerMoveSpeedBoost = 1;
    int _playerMoveSpeedBoostLevel = -1;
    int _selectedPlayerMoveSpeedBoostItem = -1;
    float _playerPriceUpBoost = 1;
    Engine::List<Engine::Ref<MoneyArea>> _moneyAreas;
    Engine::List<Engine::Ref<CoffeeMachine>> _coffeeMachines;
    Engine::List<Engine::Ref<PackageTable>> _packageTables;
    Engine::List<Engine::Ref<Counter>> _counters;
    Engine::List<Engine::Ref<DriveCarCounter>> _driveCarCounters;
    Engine::List<Engine::Ref<Node>> _nodes;
    Engine::List<Engine::Ref<CreateArea>> _createAreas;
    Engine::List<Engine::Ref<UpgradeArea>> _upgradeAreas;
    Engine::List<Engine::Ref<TableCreateArea>> _tableCreateAreas;
    Engine::List<Engine::Ref<DoorCreateArea>> _doorCreateAreas;
    Engine::List<Engine::Ref<::TrashBox>> _trashBox;
    Engine::List<Engine::Ref<HRUpgradeAreaOpenArea>> _hrUpgradeAreaOpenAreas;
    Engine::List<Engine::Ref<::PlayerUpgradeAreaOpenArea>> _playerUpgradeAreaOpenAreas;
    Engine::List<Engine::Ref<GoodsTableCreateArea>> _goodsTableCreateAreas;
    Engine::List<Engine::Ref<GoodsTable>> _goodsTables;
    Engine::List<Engine::Ref<Table>> _tables;
    int _workerCount = 0;
    int _workerMaxCountLevel = 0;
    int _workerMoveSpeedLevel = 0;
    float _workerCapacityBoost = 1;
    int _workerCapacityBoostLevel = -1;
    float _workerMoveSpeedBoost = 1;
    int _workerMoveSpeedBoostLevel = -1;
    float _foodEatSpeedBoost = 1;
    float _priceDouble = 2;
    float _moveSpeedDouble = 1;
    CostMap _itemCount;
    int _activeTableCount = 0;
    int _offlineMinMinutes = 5;
    int _offlineMaxMinutes = 360;
    int _offlineReward = 0;
    /// From the scene's start, and from a loss of focus, until the next offline check.
    bool _isOfflineCheckDue = true;
    Engine::List<int> _stageOfflineReward;
    Engine::Ref<Engine::Object> _capacityBoostObject;
    Engine::Ref<Engine::Object> _moveSpeedBoostObject;
    float _boostTime = 180;
    float _uiBoostTime = 180;
    float _vipPriceRate = 2;
    float _vipFoodSellTimeRate = 0.5f;
    float _vipFoodEatTimeRate = 0.5f;
    Engine::List<InstanceSaveData> _instanceData;
    bool _stageChangeWait = false;
};
