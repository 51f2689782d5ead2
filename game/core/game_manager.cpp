/*
 * Brings up the game scene and keeps the lists of the current stage's objects. `Awake` registers
 * the singletons, lays down one record per stage, loads the save and calls `SetStageObjects`,
 * which copies the current record into the live fields, shows the stage and rebuilds the lists.
 * `Start` relies on that: it restores the stage's objects, then starts the routines, offers and
 * spawners. `isLoading` stays set until the loader is done. Losing focus stops game time, and
 * regaining it starts time again and checks the offline income.
 */
#include "game/core/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/models/paint.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/loader.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/characters/customer_spawner.h"
#include "game/characters/drive_car_spawner.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/core/follow_camera.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/goods_table.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace
{

/// Room of the registry lists, from the largest stage the designers plan.
constexpr int kManyRoom = 10;
constexpr int kFewRoom = 2;
constexpr int kMachineRoom = 4;

/// Test builds whose saved games are wiped once, since their save layout differs.
constexpr std::array<std::string_view, 7> kWipedVersions = {"0.0.1", "0.1.0", "0.2.0", "0.3.0",
                                                            "0.4.0", "0.5.0", "0.6.0"};
// Joined with the version into one mark per build, such as "ClearData0.3.0".
constexpr std::string_view kClearDataKey = "ClearData";

/// The walking animation's speed per speed level, without and with a speed boost.
constexpr float kMoveSpeedAnimationBase = 1.0f;
constexpr float kMoveSpeedAnimationPerLevel = 0.025f;
constexpr float kBoostedMoveSpeedAnimationBase = 0.3f;
constexpr float kBoostedMoveSpeedAnimationPerLevel = 0.01f;

constexpr int kCheatBills = 10000;
/// `CheckInterstitialTime` opens once the first stage has completed more progress steps than this.
constexpr int kInterstitialProgressIndex = 2;

// A boost level of -1 means no boost. At speed level 4 this gives 4 * 0.025 + 1 = 1.1 without a
// boost and 4 * 0.01 + 0.3 = 0.34 with one; the boost's own level makes no difference.
float MoveSpeedAnimation(int level, int boostLevel)
{
    return boostLevel == -1
               ? static_cast<float>(level) * kMoveSpeedAnimationPerLevel + kMoveSpeedAnimationBase
               : static_cast<float>(level) * kBoostedMoveSpeedAnimationPerLevel + kBoostedMoveSpeedAnimationBase;
}

// Adds at the end, so the first spot that names an object fixes its index, and a later mention
// leaves the order alone.
template <class T>
void AddUnlessListed(Engine::List<Engine::Ref<T>>& list, const Engine::Ref<T>& item)
{
    // An empty reference is no object to list: a spot without an upgrade pad lists nothing in its place.
    if (item && !list.Contains(item))
        list.Add(item);
}

// Empty entries close up, so indexes can differ from the stage's array: {a, empty, b} becomes {a,
// b}. Unlike `AddUnlessListed`, this keeps duplicates.
template <class T>
void Refill(Engine::List<Engine::Ref<T>>& list, const Engine::List<Engine::Ref<T>>& from)
{
    list.Clear();
    for (const auto& item : from)
        if (item)
            list.Add(item);
}

bool LoaderIsDone()
{
    return Quillet::Core::Loader::IsDone();
}

} // namespace

int GameManager::SaturateMoney(int64_t value)
{
    // The clamp works in 64 bits before the cast, so narrowing cannot wrap: 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxMoney));
}

GameManager::GameManager()
{
    _moneyAreas.Reserve(kManyRoom);
    _coffeeMachines.Reserve(kMachineRoom);
    _packageTables.Reserve(kFewRoom);
    _counters.Reserve(kFewRoom);
    _driveCarCounters.Reserve(kFewRoom);
    _nodes.Reserve(kManyRoom);
    _createAreas.Reserve(kManyRoom);
    _upgradeAreas.Reserve(kManyRoom);
    _tableCreateAreas.Reserve(kManyRoom);
    _doorCreateAreas.Reserve(kFewRoom);
    _trashBox.Reserve(kFewRoom);
    _hrUpgradeAreaOpenAreas.Reserve(kFewRoom);
    _playerUpgradeAreaOpenAreas.Reserve(kFewRoom);
    _goodsTableCreateAreas.Reserve(kManyRoom);
    _goodsTables.Reserve(kFewRoom);
    _tables.Reserve(kManyRoom);
}

// Changes only the index and its stored copy. The stage on show, the live levels and the object
// lists follow when `SetStageObjects` runs. The index must be valid in `_stageDatas`, since
// `CurStageData` uses it unchecked.
void GameManager::SetStageIndex(int index)
{
    _stageIndex = index;
    Engine::Prefs::SetInt("StageIndex", index);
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
    // Stored before the event, so that listeners read the new value.
    _stageDecoration = decoration;
    StageDecorationChange.Raise();
}

int GameManager::MoneyCount() const
{
    const int unit = CurStageData().MoneyUnit();
    // With a unit of 100, 250 gives 2 + 1 = 3 bills, 200 gives 2 and 0 gives 0. Adding one for a
    // remainder avoids the overflow that rounding up by `_money + unit - 1` could cause near the
    // wallet's limit. The unit must not be 0.
    return _money / unit + (_money % unit > 0 ? 1 : 0);
}

void GameManager::SetPlayerMoveSpeedLevel(int level)
{
    // The level is stored first because the animation speed is computed from the member.
    _playerMoveSpeedLevel = level;
    SetPlayerMoveSpeedAnimation();
    Player().PlaySpeedUp(level > 0);
}

void GameManager::SetWorkerMoveSpeedLevel(int level)
{
    _workerMoveSpeedLevel = level;
    SetWorkerMoveSpeedAnimation();
}

void GameManager::ItemCountInit()
{
    _itemCount.Clear();
    auto& items = Player().GetItems();
    // Runs backwards because a removal shifts the later entries down. The counting loop below
    // dereferences each item and relies on the empty ones being gone; money in the stack is left
    // out of the count.
    for (int i = items.Count() - 1; i >= 0; --i)
        if (!items[i] || !items[i]->Owner().IsActive())
            items.RemoveAt(i);
    for (const auto& item : items)
        if (item->itemType != ItemType::Money)
            ++_itemCount.GetOrAdd(item->itemType);
    ItemChange.Raise();
}

bool GameManager::CheckInterstitialTime()
{
    // On the first stage a progress index of 2 is not enough and 3 is. The index comes from the
    // stage's record, not from the live `_progressIndex`, so the gate opens only once the record
    // has caught up. The flag is never cleared here.
    if (_stageIndex > 0 ||
        (_stageIndex == 0 && !_instanceData.IsEmpty() && _instanceData[0].progressIndex > kInterstitialProgressIndex))
        enableInterstitialCoroutine = true;
    return enableInterstitialCoroutine;
}

void GameManager::SetStageObjects()
{
    // The agent is off while the player is placed by hand. This method does not switch it on
    // again; the caller does so afterwards, as `Awake` does.
    Player().ThisAgent().SetEnabled(false);

    if (instanceSave)
    {
        // Copied straight into the members, past the setters, so no event is raised and no
        // animation refreshed at this point. Of the upgrade levels only the staff's are taken
        // here, not the player's.
        const InstanceSaveData& record = _instanceData[_stageIndex];
        _stageProgress = record.stageProgress;
        _progressIndex = record.progressIndex;
        _stageDecoration = record.stageDecoration;
        _lastConnectTime = record.lastConnectTime;
        _workerCount = record.workerCount;
        _workerMaxCountLevel = record.workerMaxCountLevel;
        _workerMoveSpeedLevel = record.workerMoveSpeedLevel;
    }

    Stage& stage = CurStageData();
    for (const auto& worker : stage.Workers())
    {
        worker->ThisAgent().SetSpeed(stage.WorkerMoveSpeed());
        worker->ThisAgent().SetEnabled(false);
    }

    // Hides every stage, the current one included, before showing one, so it does not matter which
    // stood before.
    for (const auto& each : _stageDatas)
        each->stageObject->SetActive(false);
    stage.stageObject->SetActive(true);

    DecorationChange(_stageDecoration, _stageIndex);
    Player().ChangeModel(_stageIndex);
    Player().Transform().SetPosition(stage.firstPosition);
    Player().Transform().SetEuler({0, 180, 0});
    // Must follow the placing of the player, whose position `GetFollowPosition` reads; earlier,
    // the camera would go to the old place.
    if (const auto camera = Singletons::followCamera)
        camera->Transform().SetPosition(camera->GetFollowPosition());

    RebuildRegistry(stage);
}

// Rebuilds every list from the stage's arrays, so nothing of the previous stage remains. The order
// of the steps decides the indexes.
void GameManager::RebuildRegistry(const Stage& stage)
{
    // The stage's own piles come first; those of counters, car windows, tables and goods tables
    // are added behind them in that order, unless already listed. Moving a block would renumber
    // the piles.
    Refill(_moneyAreas, stage.moneyAreas);

    _nodes.Clear();
    _createAreas.Clear();
    _upgradeAreas.Clear();
    _coffeeMachines.Clear();
    _packageTables.Clear();
    _counters.Clear();
    _driveCarCounters.Clear();
    for (const auto& node : stage.nodes)
        if (node)
            ListNode(node);

    _tableCreateAreas.Clear();
    _tables.Clear();
    for (const auto& spot : stage.tableCreateAreas)
    {
        if (!spot)
            continue;
        _tableCreateAreas.Add(spot);
        for (const auto& table : spot->createTables)
        {
            AddUnlessListed(_tables, table);
            if (table)
                AddUnlessListed(_moneyAreas, table->moneyArea);
        }
    }

    Refill(_doorCreateAreas, stage.doorCreateAreas);
    Refill(_trashBox, stage.trashBoxs);
    Refill(_hrUpgradeAreaOpenAreas, stage.hrUpgradeAreaOpenAreas);
    Refill(_playerUpgradeAreaOpenAreas, stage.playerUpgradeAreaOpenAreas);

    _goodsTableCreateAreas.Clear();
    _goodsTables.Clear();
    for (const auto& spot : stage.goodsTableCreateAreas)
    {
        if (!spot)
            continue;
        _goodsTableCreateAreas.Add(spot);
        AddUnlessListed(_goodsTables, spot->createGoodsTable);
        if (spot->createGoodsTable)
            AddUnlessListed(_moneyAreas, spot->createGoodsTable->moneyArea);
    }
}

// `node` must not be empty; the caller filters. The first matching type decides which station is
// listed, and a node of no matching type still gets its place and its pads listed.
void GameManager::ListNode(const Engine::Ref<Node>& node)
{
    _nodes.Add(node);
    AddUnlessListed(_createAreas, node->createArea);
    AddUnlessListed(_upgradeAreas, node->upgradeArea);
    if (const auto* machine = dynamic_cast<const CoffeeMachineNode*>(node.Get()))
        AddUnlessListed(_coffeeMachines, machine->coffeeMachine);
    else if (const auto* packing = dynamic_cast<const PackageTableNode*>(node.Get()))
        AddUnlessListed(_packageTables, packing->packageTable);
    else if (const auto* counter = dynamic_cast<const CounterNode*>(node.Get()))
    {
        AddUnlessListed(_counters, counter->counter);
        if (counter->counter)
            AddUnlessListed(_moneyAreas, counter->counter->moneyArea);
    }
    else if (const auto* window = dynamic_cast<const DriveCarCounterNode*>(node.Get()))
    {
        AddUnlessListed(_driveCarCounters, window->driveCarCounter);
        if (window->driveCarCounter)
            AddUnlessListed(_moneyAreas, window->driveCarCounter->moneyArea);
    }
}

void GameManager::SetPlayerMoveSpeedAnimation()
{
    Player().ThisAnimator().SetFloat("MoveSpeed",
                                     MoveSpeedAnimation(_playerMoveSpeedLevel, _playerMoveSpeedBoostLevel));
}

float GameManager::WorkerMoveSpeedAnimation() const
{
    return MoveSpeedAnimation(_workerMoveSpeedLevel, _workerMoveSpeedBoostLevel);
}

void GameManager::SetWorkerMoveSpeedAnimation()
{
    const float speed = WorkerMoveSpeedAnimation();
    // Reaches the current stage's staff only; workers of other stages keep the value they had.
    for (const auto& worker : CurStageData().Workers())
        worker->ThisAnimator().SetFloat("MoveSpeed", speed);
}

void GameManager::PlayMoneyCheat()
{
    // Turns bills into currency units: with a unit of 500 this adds 5,000,000. The product is
    // formed in 64 bits, and `AddMoney` stops at the wallet's limit.
    AddMoney(int64_t{kCheatBills} * CurStageData().MoneyUnit());
    ItemChange.Raise();
}

void GameManager::Fields(Engine::FieldList& fields)
{
    fields("_stageDatas", _stageDatas);
    fields("_player", _player);
    fields("boostADData", boostADData);
    fields("instanceSave", instanceSave);
    fields("NoRewardADS", NoRewardADS);
    fields("isEnablePlayBGM", isEnablePlayBGM);
    fields("_offlineMinMinutes", _offlineMinMinutes);
    fields("_offlineMaxMinutes", _offlineMaxMinutes);
    fields("_boostTime", _boostTime);
    fields("_uiBoostTime", _uiBoostTime);
    fields("adObjectCheckTimer", adObjectCheckTimer);
    fields("adBoostUICheckTimer", adBoostUICheckTimer);
    fields("adBoostUIRemainTimer", adBoostUIRemainTimer);
    fields("adUpgradeAreaCheckTimer", adUpgradeAreaCheckTimer);
    fields("adUpgradeAreaRemainTimer", adUpgradeAreaRemainTimer);
    fields("_vipPriceRate", _vipPriceRate);
    fields("_vipFoodSellTimeRate", _vipFoodSellTimeRate);
    fields("_vipFoodEatTimeRate", _vipFoodEatTimeRate);
}

// `CurStageData` and `Player` dereference without a check and rely on these two conditions.
void GameManager::Check() const
{
    Engine::Require(!_stageDatas.IsEmpty(), "_stageDatas", "must name at least one stage");
    Engine::Require(static_cast<bool>(_player), "_player", "must name the player");
}

void GameManager::Awake()
{
    // The frame rate and the haptics come up with the framework and the device; nothing to ask for here.
    Singletons::gameManager = Instance();
    // A singleton that has already registered itself is kept; the lookup serves those that have
    // not, so the calls below do not depend on which object wakes first.
    if (!Singletons::guideManager)
        Singletons::guideManager = GuideManager::Instance();
    if (!Singletons::followCamera)
        Singletons::followCamera = FollowCamera::Instance();
    if (!Singletons::uiManager)
        Singletons::uiManager = UIManager::Instance();
    if (!Singletons::orderBalloonManager)
        Singletons::orderBalloonManager = OrderBalloonManager::Instance();

    if (const auto guide = Singletons::guideManager)
        guide->Init();

    // One default record per stage, in stage order, is laid down before loading, because
    // `SetStageObjects` indexes the records by stage.
    _instanceData.Clear();
    for (int stage = 0; stage < _stageDatas.Count(); ++stage)
        _instanceData.Add(InstanceSaveData(stage));

    if (const auto guide = Singletons::guideManager)
        guide->SetGuideIndex(0);

    // Has to come before `LoadInstanceData`, which would otherwise read the save that is to be
    // wiped.
    WipeTestVersionSave();

    isEnablePlayBGM = false;
    Player().ThisAgent().SetEnabled(false);

    if (instanceSave)
    {
        LoadInstanceData();
        // Needs the loaded records, since it copies the current one into the live fields.
        SetStageObjects();
        PlayerSetting();
    }
    else
        SetStageObjects();

    Player().ThisAgent().SetEnabled(true);
}

void GameManager::WipeTestVersionSave()
{
    const std::string& version = Engine::Device::Facts().version;
    if (std::ranges::find(kWipedVersions, version) == kWipedVersions.end())
        return;
    const std::string key = std::string(kClearDataKey) + version;
    if (Engine::Prefs::HasKey(key) && Engine::Prefs::GetBool(key))
        return;
    // The mark is written after the deletion, which would erase it too. Marks of other builds go
    // as well, so returning to an earlier listed build wipes again.
    Engine::Prefs::DeleteAll();
    Engine::Prefs::SetBool(key, true);
}

void GameManager::Start()
{
    // Comes before the progress check, which counts what stands on the stage.
    LevelObjectSetting();
    if (const auto ui = Singletons::uiManager; ui && ui->progressUI)
        ui->progressUI->SetStage(_stageIndex);
    // Without the tween no stars fly, so the position is irrelevant.
    StageProgressCheck(Engine::kZero, false);
    if (const auto ui = Singletons::uiManager)
        ui->ItemCount();
    ItemChange.Raise();
    StartRoutine(kCheckProgress, CheckProgress());
    StartRoutine(kSaveCoroutine, SaveCoroutine());
    if (CheckInterstitialTime())
        if (const auto ui = Singletons::uiManager)
            ui->SetChrismasSkinButton();
    ActiveStageListButton();
    StartOffers();
    GuideActiveEvent.Raise();
    // Runs before the spawners start, so the models are prepared before the first visitors are
    // asked for.
    PaintVisitors();
    StartSpawners();
    CheckOfflineReward();
    StartRoutine(kLoadingCheck, LoadingCheck());
}

// Looks once a frame until the loader is done. Until then `isLoading` holds the player and the
// offers back.
Engine::Routine GameManager::LoadingCheck()
{
    while (!LoaderIsDone())
        co_await Engine::NextFrame();
    isLoading = false;
    ShowProgressBar();
}

void GameManager::ShowProgressBar()
{
    if (const auto ui = Singletons::uiManager; ui && ui->progressUI)
        ui->progressUI->ShowProgress();
}

void GameManager::StartSpawners()
{
    if (const auto cars = Singletons::driveCarSpawner)
        cars->SpawnStart();
    if (const auto customers = Singletons::customerSpawner)
        customers->SpawnStart();
}

void GameManager::PaintVisitors() const
{
    const auto pools = Singletons::objectPoolManager;
    if (!pools)
        return;
    const auto paint = [](const Engine::List<ObjectPool>& kinds, const auto& comers) {
        // The kind's number is the index into its pool list; a number outside the list or a pool
        // without a prefab is skipped.
        for (const auto kind : comers)
            if (const int index = static_cast<int>(kind); kinds.HasIndex(index) && kinds[index].prefab)
                Engine::Paint::Prepare(*kinds[index].prefab);
    };
    const Stage& stage = CurStageData();
    paint(pools->CustomerObjectPool(), stage.customerType);
    paint(pools->CustomerVIPObjectPool(), stage.customerVIPType);
    paint(pools->CarObjectPool(), stage.driveCarType);
    paint(pools->CarVIPObjectPool(), stage.driveCarVIPType);
}

void GameManager::StopSpawners()
{
    if (const auto cars = Singletons::driveCarSpawner)
        cars->SpawnStop();
    if (const auto customers = Singletons::customerSpawner)
        customers->SpawnStop();
}

void GameManager::OnFocus(bool hasFocus)
{
    if (!hasFocus)
    {
        // The game stands still while away; nothing is saved on losing focus. The absence is checked on return,
        // and until then a save keeps the time it counts from.
        Engine::Time::SetScale(0);
        _isOfflineCheckDue = true;
        return;
    }
    // A failure of the joystick or the progress bar must not keep the game stopped.
    try
    {
        if (const auto joystick = Singletons::Joystick)
            joystick->Clear();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning("the joystick could not be cleared on return: {}", error.what());
    }
    // Time runs again before the offline check, which has no guard of its own: an exception from
    // it would leave the game already moving.
    Engine::Time::SetScale(1);
    CheckOfflineReward();
    try
    {
        ShowProgressBar();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning("the progress bar could not be shown on return: {}", error.what());
    }
}

// Losing focus saves nothing, so changes since the last save by `SaveCoroutine` are written here.
void GameManager::OnQuit()
{
    SaveInstanceData();
}
