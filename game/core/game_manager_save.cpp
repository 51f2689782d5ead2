// Saving and restoring the game: gathering the current stage's record from the scene, the autosave, and putting a
// saved stage back. Every saved list follows the order of the registry lists, one element per listed object.
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/navigation/floor_point.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "framework/localize/locale_helper.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/save_text.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/string_manager.h"
#include "game/core/yielders.h"
#include "game/interface/guide_manager.h"
#include "game/interface/ui_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/floor_lock.h"
#include "game/stations/garbage.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace
{

/// Seconds of game time without a save after which the autosave writes, and between its checks.
constexpr double kAutosaveSeconds = 60;
constexpr float kAutosaveCheckSeconds = 1;

/// Unlock values of the keys "Stage_" + n.
constexpr int kUnlockOpen = 1;
constexpr int kUnlockOffered = 0;
/// Percent of the stage before that opens the next stage, and that offers it for a rewarded ad.
constexpr int kOpenPercent = 100;
constexpr int kOfferPercent = 80;

/// The world map's colour of a stage that is not open.
constexpr Engine::Color kWorldMapGrey{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view kLockedName = "???";
constexpr std::string_view kLockedGauge = "0 / 100";
constexpr std::string_view kStageNameKey = "Cafe_Name";

/// The most items or bills that a restore puts on one station, pile or carried stack. A damaged record may hold
/// any number; more than this is no state that play reaches, and making it would stall the start.
constexpr int kMostRestoredItems = 5000;

enum class StageShow
{
    Open,
    Offered,
    Locked,
};

std::string UnlockKey(int stage)
{
    return fmt::format("Stage_{}", stage);
}

/// Metres within which a walk towards the stage's start counts as reaching it.
constexpr float kAtStart = 0.5f;

/// Whether a player put at `saved` can walk to `start`. A spot on floor that the hall no longer joins, as where the
/// hall has been laid out anew since the save, cannot; without a walkable floor nothing is known, and it can.
bool CanWalkToStart(Engine::Vec3 saved, Engine::Vec3 start)
{
    const std::vector<Engine::Vec3> way = Engine::Navigation::FindPath(saved, start);
    if (way.empty())
        return Engine::Navigation::FindPath(start, start).empty();
    return glm::distance(Engine::FromAbove(way.back()), Engine::FromAbove(start)) <= kAtStart;
}

/// `count` within 0 and the most a restore makes, or the station's own capacity when it gives one.
int RestoredCount(int count, int capacity = 0)
{
    return std::clamp(count, 0, capacity > 0 ? std::min(capacity, kMostRestoredItems) : kMostRestoredItems);
}

/// The highest level that a table of `count` entries gives a value for.
int ClampLevel(int level, int count)
{
    return std::clamp(level, 0, std::max(count - 1, 0));
}

template <class T>
T* At(const Engine::List<Engine::Ref<T>>& list, int index)
{
    return list.HasIndex(index) ? list[index].Get() : nullptr;
}

void SetShown(const Engine::List<Engine::Ref<Engine::Object>>& list, int index, bool shown)
{
    if (Engine::Object* object = At(list, index))
        object->SetActive(shown);
}

template <class T>
void SetSprite(const Engine::List<Engine::Ref<Engine::CanvasImage>>& images, int index, const T& sprite)
{
    if (Engine::CanvasImage* image = At(images, index))
        image->SetSprite(sprite);
}

void SetColor(const Engine::List<Engine::Ref<Engine::CanvasImage>>& images, int index, Engine::Color color)
{
    if (Engine::CanvasImage* image = At(images, index))
        image->SetColor(color);
}

/// The highest grade of the node's station, or empty for a node whose station has no record.
std::optional<int> HighestGrade(const Node& node)
{
    const StationData* record = nullptr;
    if (const auto* machine = dynamic_cast<const CoffeeMachineNode*>(&node))
        record = machine->coffeeMachineData.Get();
    else if (const auto* packing = dynamic_cast<const PackageTableNode*>(&node))
        record = packing->packageTableData.Get();
    else if (const auto* counter = dynamic_cast<const CounterNode*>(&node))
        record = counter->counterData.Get();
    else if (const auto* window = dynamic_cast<const DriveCarCounterNode*>(&node))
        record = window->driveCarCounterData.Get();
    if (!record || record->cost.IsEmpty())
        return std::nullopt;
    return record->cost.Count() - 1;
}

/// Gathers one element per listed object; an object that is gone keeps its place with `placeholder`.
template <class T, class Value, class Read>
void GatherList(Engine::List<Value>& into, const Engine::List<Engine::Ref<T>>& from, const Value& placeholder,
                Read read)
{
    into.Clear();
    for (const auto& object : from)
        into.Add(object ? read(*object) : placeholder);
}

template <class Pad>
void GatherCosts(Engine::List<CostMap>& into, const Engine::List<Engine::Ref<Pad>>& pads)
{
    GatherList(into, pads, CostMap(), [](Pad& pad) { return pad.curCost; });
}

/// Gives each active pad its saved remaining price; an empty map or an inactive pad keeps the pad's own state.
template <class Pad>
void RestoreCosts(const Engine::List<CostMap>& costs, const Engine::List<Engine::Ref<Pad>>& pads)
{
    for (int k = 0; k < std::min(costs.Count(), pads.Count()); ++k)
    {
        Pad* pad = pads[k].Get();
        if (!pad || !pad->Owner().IsActiveInScene())
            continue;
        // A negative count is no price that play leaves: it would pay the player, or finish the pad for nothing.
        CostMap cost;
        for (const auto& [kind, count] : costs[k])
            if (count >= 0)
                cost.Set(kind, count);
        if (!cost.IsEmpty())
            pad->SetPrice(cost);
    }
}

/// Calls `apply` with every listed object that has a saved element, and that element.
template <class T, class Value, class Apply>
void RestoreList(const Engine::List<Value>& saved, const Engine::List<Engine::Ref<T>>& objects, Apply apply)
{
    for (int k = 0; k < std::min(saved.Count(), objects.Count()); ++k)
        if (T* object = objects[k].Get())
            apply(*object, saved[k]);
}

/// A damaged record may hold any number; one out of range would index past a table of the stage or of the guide.
void ClampRecord(InstanceSaveData& record, const Stage& stage)
{
    record.stageProgress = std::isfinite(record.stageProgress) ? std::clamp(record.stageProgress, 0.0f, 1.0f) : 0;
    record.guideProgressIndex = std::max(record.guideProgressIndex, 0);
    if (const auto guide = Singletons::guideManager)
        if (const auto data = guide->DataRef(); data && data->StageGuide().HasIndex(record.stageIndex))
            record.guideProgressIndex =
                std::min(record.guideProgressIndex, data->StageGuide()[record.stageIndex].guide.Count());
    record.stageDecoration = std::clamp(record.stageDecoration, 0, std::max(stage.stageDecorations.Count() - 1, 0));
    const ::PlayerData& player = stage.PlayerData();
    record.playerMaxCountLevel = ClampLevel(record.playerMaxCountLevel, player.MaxCount().Count());
    record.playerMoveSpeedLevel = ClampLevel(record.playerMoveSpeedLevel, player.MoveSpeed().Count());
    record.playerPriceUpLevel = ClampLevel(record.playerPriceUpLevel, player.PriceUp().Count());
    record.workerCount = std::clamp(record.workerCount, 0, stage.Workers().Count());
    if (const auto& staff = stage.workerData)
    {
        record.workerMaxCountLevel = ClampLevel(record.workerMaxCountLevel, staff->MaxCount().Count());
        record.workerMoveSpeedLevel = ClampLevel(record.workerMoveSpeedLevel, staff->MoveSpeed().Count());
    }
    record.activeTableCount = std::max(record.activeTableCount, 0);
}

/// Records from before the progress was stored know only their step count.
void RepairProgress(GameManager& game, int k, InstanceSaveData& record)
{
    if (record.stageProgress != 0 || record.progressIndex < 1 || !game.StageDatas().HasIndex(k))
        return;
    const int steps = game.StageDatas()[k]->stageProgresses.Count();
    if (steps > 0)
        record.stageProgress = std::min(static_cast<float>(record.progressIndex) / static_cast<float>(steps), 1.0f);
}

void ShowSlot(UIManager& ui, int k, StageShow show)
{
    if (show != StageShow::Locked)
        SetShown(ui.stageListLocks, k, false);
    if (show == StageShow::Offered)
        SetShown(ui.stageListEnterADButton, k, true);
    else if (show == StageShow::Open && k != 0)
        SetShown(ui.stageListEnterADButton, k, false);

    if (show == StageShow::Locked)
    {
        SetSprite(ui.stageListSlotImage, k, ui.stageListSlotLockSprite);
        SetSprite(ui.stageListCupImage, k, ui.stageListCupLockSprite);
        SetColor(ui.stageListCupBGImage, k, ui.stageListCupBGLockColor);
        return;
    }
    if (ui.stageListSlotSprites.HasIndex(k))
        SetSprite(ui.stageListSlotImage, k, ui.stageListSlotSprites[k]);
    if (ui.stageListCupSprites.HasIndex(k))
        SetSprite(ui.stageListCupImage, k, ui.stageListCupSprites[k]);
    if (ui.stageListCupBGColors.HasIndex(k))
        SetColor(ui.stageListCupBGImage, k, ui.stageListCupBGColors[k]);
}

void ShowGaugeAndName(const GameManager& game, UIManager& ui, int k, float progress, bool isShown)
{
    if (Engine::CanvasImage* gauge = At(ui.stageProgressGauges, k))
        gauge->SetFillAmount(isShown ? progress : 0);
    if (Engine::Label* label = At(ui.stageProgressGaugeTexts, k))
        label->SetText(isShown ? fmt::format("{}{}", MyMath::Math::CeilToInt(progress * 100), game.progressText100)
                               : std::string(kLockedGauge));
    Engine::Label* name = At(ui.stageListNameText, k);
    if (!name)
        return;
    if (!isShown)
    {
        name->SetText(kLockedName);
        return;
    }
    const std::string key = fmt::format("{}{}", kStageNameKey, k);
    Quillet::Localize::LocaleHelper::Localize(name, StringManager::ChangeKey(key));
}

void ShowWorldMap(UIManager& ui, int k, StageShow show, bool isCurrent)
{
    const bool isOpen = show == StageShow::Open;
    if (!isOpen)
        SetColor(ui.worldMapStageImages, k, kWorldMapGrey);
    else if (ui.worldMapStageColor.HasIndex(k))
        SetColor(ui.worldMapStageImages, k, ui.worldMapStageColor[k]);
    SetShown(ui.worldMapLock, k, !isOpen);
    SetShown(ui.worldMapStagePin, k, isOpen ? !isCurrent : show == StageShow::Offered);
    SetShown(ui.worldMapCurStagePin, k, isOpen && isCurrent);
}

/// Shows stage `k` in the stage list and on the world map. A slot that the interface lacks is passed over.
void ShowStageEntry(GameManager& game, int k, StageShow show)
{
    const auto ui = Singletons::uiManager;
    if (!ui)
        return;
    InstanceSaveData& record = game.InstanceData()[k];
    const bool isShown = show != StageShow::Locked;
    if (isShown)
        RepairProgress(game, k, record);
    ShowSlot(*ui, k, show);
    ShowGaugeAndName(game, *ui, k, record.stageProgress, isShown);
    ShowWorldMap(*ui, k, show, k == game.StageIndex());
}

/// Every stage's enter button, but the current stage's, which shows its mark instead.
void ShowEnterButtons(UIManager& ui, int current)
{
    for (const auto& button : ui.stageListEnterButton)
        if (button)
            button->SetActive(true);
    for (const auto& mark : ui.stageListCurrentStage)
        if (mark)
            mark->SetActive(false);
    SetShown(ui.stageListEnterButton, current, false);
    SetShown(ui.stageListCurrentStage, current, true);
}

/// Whether stage `n` after the first is open: its key says so, or the stage before it stands complete, which opens
/// it as the game loads.
bool IsStageOpen(GameManager& game, int n)
{
    const std::string key = UnlockKey(n);
    if (Engine::Prefs::HasKey(key) && Engine::Prefs::GetInt(key) == kUnlockOpen)
        return true;
    auto& records = game.InstanceData();
    return records.HasIndex(n - 1) && MyMath::Math::CeilToInt(records[n - 1].stageProgress * 100) >= kOpenPercent;
}

/// The stored current stage. One that names no stage of the game leads to the furthest cafe that the player has
/// opened, never to one still locked.
int StoredStageIndex(GameManager& game)
{
    if (!Engine::Prefs::HasKey("StageIndex"))
        return 0;
    const int stored = Engine::Prefs::GetInt("StageIndex");
    if (game.StageDatas().HasIndex(stored))
        return stored;
    int furthest = 0;
    for (int n = 1; n < game.StageDatas().Count(); ++n)
        if (IsStageOpen(game, n))
            furthest = n;
    return furthest;
}

/// Opens, offers or keeps locked each stage after the first by its key and by the stage before it.
void ShowUnlocks(GameManager& game)
{
    const auto ui = Singletons::uiManager;
    const int locks = ui ? ui->stageListLocks.Count() : 0;
    auto& records = game.InstanceData();
    for (int r = 0; r < game.StageDatas().Count(); ++r)
    {
        if (r == 0)
            ShowStageEntry(game, 0, StageShow::Open);
        const int n = r + 1;
        if (n >= locks || n >= records.Count())
            continue;
        const std::string key = UnlockKey(n);
        const int percent = MyMath::Math::CeilToInt(records[r].stageProgress * 100);
        if (Engine::Prefs::HasKey(key) && Engine::Prefs::GetInt(key) == kUnlockOpen)
            ShowStageEntry(game, n, StageShow::Open);
        else if (percent >= kOpenPercent)
        {
            Engine::Prefs::SetInt(key, kUnlockOpen);
            ShowStageEntry(game, n, StageShow::Open);
        }
        else
        {
            Engine::Prefs::SetInt(key, kUnlockOffered);
            ShowStageEntry(game, n, percent >= kOfferPercent ? StageShow::Offered : StageShow::Locked);
        }
    }
}

/// Shows what the first `done` build steps put up and hides what they took away; the later steps are set back.
void ReplayProgress(const Stage& stage, int done)
{
    const auto& steps = stage.stageProgresses;
    for (int step = 0; step < steps.Count(); ++step)
    {
        const Progress& progress = steps[step];
        const bool isDone = step < done;
        for (const auto* objects : {&progress.checkObjects, &progress.createObjects})
            for (const auto& object : *objects)
                if (object)
                    object->SetActive(isDone);
        for (const auto& object : progress.disableObjects)
            if (object)
                object->SetActive(!isDone);
        if (!progress.floorLock)
            continue;
        if (isDone)
            progress.floorLock->OpenFloor(false);
        else
            progress.floorLock->Lock();
    }
}

void GatherInstanceData(GameManager& game, InstanceSaveData& record)
{
    record.progressIndex = game.ProgressIndex();
    if (const auto guide = Singletons::guideManager)
        record.guideProgressIndex = guide->GuideIndex();
    record.stageDecoration = game.StageDecoration();

    // A pile counts the bills of a payment that have not dropped yet, so that a quit mid-payment loses none.
    GatherList(record.moneyAreaMoneyCount, game.MoneyAreas(), 0,
               [](MoneyArea& pile) { return pile.SavedMoneyCount(); });
    GatherList(record.coffeeMachinesIngredientCount, game.CoffeeMachines(), 0,
               [](CoffeeMachine& machine) { return machine.Ingredients().Count(); });
    GatherList(record.packageTableIngredientCount, game.PackageTables(), 0,
               [](PackageTable& table) { return table.SavedIngredientCount(); });
    GatherList(record.packageTableItemCount, game.PackageTables(), 0,
               [](PackageTable& table) { return table.StorageItems().Count(); });
    GatherList(record.counterItemCount, game.Counters(), 0,
               [](Counter& counter) { return counter.GetCoffeeList().Count(); });
    GatherList(record.counterFoodCount, game.Counters(), 0,
               [](Counter& counter) { return counter.GetFoodList().Count(); });
    GatherList(record.driveCounterItemCount, game.DriveCarCounters(), 0,
               [](DriveCarCounter& counter) { return counter.GetItems().Count(); });
    GatherList(record.tableGarbage, game.Tables(), GarbageType::Total, [](Table& table) {
        return table.garbage && table.cupCount > 0 ? table.garbage->garbageType : GarbageType::Total;
    });
    GatherList(record.tableGarbageCount, game.Tables(), 0,
               [](Table& table) { return table.garbage && table.cupCount > 0 ? table.cupCount : 0; });
    GatherList(record.nodeGrade, game.Nodes(), -1, [](Node& node) { return node.grade; });

    GatherCosts(record.createAreaCostCount, game.CreateAreas());
    GatherList(record.upgradeAreaCostCount, game.UpgradeAreas(), CostMap(),
               [](UpgradeArea& pad) { return pad.upgradeCost; });
    GatherCosts(record.tableAreaCostCount, game.TableCreateAreas());
    GatherCosts(record.doorAreaCostCount, game.DoorCreateAreas());
    GatherCosts(record.hrUpgradeOpenAreaCostCount, game.HRUpgradeAreaOpenAreas());
    GatherCosts(record.playerUpgradeOpenAreaCostCount, game.PlayerUpgradeAreaOpenArea());
    GatherCosts(record.goodsTableAreaCostCount, game.GoodsTableCreateAreas());

    record.workerCount = game.WorkerCount();
    record.workerMaxCountLevel = game.WorkerMaxCountLevel();
    record.workerMoveSpeedLevel = game.WorkerMoveSpeedLevel();
    record.workerLastPosition.Clear();
    const auto& workers = game.CurStageData().Workers();
    for (int k = 0; k < std::min(game.WorkerCount(), workers.Count()); ++k)
        if (workers[k])
            record.workerLastPosition.Add(SaveText::FormatVector(workers[k]->Transform().Position()));

    record.activeTableCount = static_cast<int>(
        std::ranges::count_if(game.Tables(), [](const auto& table) { return table && table->Owner().IsActive(); }));
    game.SetActiveTableCount(record.activeTableCount);

    const ::Player& player = game.Player();
    record.playerLastPosition = SaveText::FormatVector(player.Transform().Position());
    record.playerLastAngle = SaveText::FormatVector(player.Transform().Euler());
    record.playerMaxCountLevel = game.PlayerMaxCountLevel();
    record.playerMoveSpeedLevel = game.PlayerMoveSpeedLevel();
    record.playerPriceUpLevel = game.PlayerPriceUpLevel();
    record.playerItemCount = game.ItemCount();
    record.playerItems.Clear();
    for (const auto& item : game.Player().GetItems())
        if (item && item->Owner().IsActive())
            record.playerItems.Add(item->itemType);
}

} // namespace

void GameManager::SaveInstanceData()
{
    // A stage change empties the scene step by step: the record then goes out as it stood.
    SaveRecord(!_stageChangeWait);
}

void GameManager::SaveRecord(bool isGathered)
{
    Engine::Prefs::SetInt("Money", _money);
    if (!instanceSave)
        return;
    saveInstanceDataTime = static_cast<float>(Engine::Time::Now());
    InstanceSaveData& record = _instanceData[_stageIndex];
    if (isGathered)
        GatherInstanceData(*this, record);
    // An absence whose income has not been checked and claimed yet is still counted from the earlier time.
    record.Save(!IsOfflineIncomeOpen());
}

Engine::Routine GameManager::SaveCoroutine()
{
    saveInstanceDataTime = static_cast<float>(Engine::Time::Now());
    for (;;)
    {
        if (Engine::Time::Now() > double{saveInstanceDataTime} + kAutosaveSeconds)
            SaveInstanceData();
        co_await Yielders::WaitForSeconds(kAutosaveCheckSeconds);
    }
}

void GameManager::LoadInstanceData()
{
    // The records come first: a stored stage index out of range is brought to a cafe that they show as open. A
    // stored number out of range would index past the stages or the level tables: each is brought into range here.
    for (int i = 0; i < _instanceData.Count(); ++i)
    {
        _instanceData[i].stageIndex = i;
        _instanceData[i].Load();
        if (i < _stageDatas.Count())
            ClampRecord(_instanceData[i], *_stageDatas[i]);
    }

    _stageIndex = StoredStageIndex(*this);
    if (const auto balloons = Singletons::orderBalloonManager)
        balloons->ChangeSpriteAsset(_stageIndex);

    _money = Engine::Prefs::HasKey("Money") ? SaturateMoney(Engine::Prefs::GetInt("Money")) : 0;

    if (const auto ui = Singletons::uiManager)
        ShowEnterButtons(*ui, _stageIndex);

    ShowUnlocks(*this);
}

void GameManager::PlayerSetting()
{
    ::Player& player = Player();
    player.ThisAgent().SetEnabled(false);
    const InstanceSaveData& record = _instanceData[_stageIndex];

    if (!record.playerLastPosition.empty())
    {
        Engine::Vec3 position{};
        const auto read = SaveText::ParseVector(record.playerLastPosition, position);
        if (read != SaveText::VectorRead::NotThreePieces)
        {
            const Engine::Vec3 start = CurStageData().firstPosition;
            const bool isKept = read == SaveText::VectorRead::Read && CanWalkToStart(position, start);
            player.Transform().SetPosition(isKept ? position : start);
            if (const auto camera = Singletons::followCamera)
                camera->Transform().SetPosition(camera->GetFollowPosition());
        }
    }
    if (!record.playerLastAngle.empty())
    {
        Engine::Vec3 angle{};
        const auto read = SaveText::ParseVector(record.playerLastAngle, angle);
        if (read != SaveText::VectorRead::NotThreePieces)
            player.Transform().SetEuler(read == SaveText::VectorRead::Read ? angle : Engine::Vec3{0, 0, 0});
    }

    // Plain copies: the level setters' side effects are for upgrades, not for a restore.
    _playerMaxCountLevel = record.playerMaxCountLevel;
    _playerMoveSpeedLevel = record.playerMoveSpeedLevel;
    _playerPriceUpLevel = record.playerPriceUpLevel;
    SetPlayerMoveSpeedAnimation();
}

void GameManager::LevelObjectSetting()
{
    const InstanceSaveData& record = _instanceData[_stageIndex];
    const Stage& stage = CurStageData();

    if (const auto guide = Singletons::guideManager)
        guide->SetGuideIndex(record.guideProgressIndex);

    const int steps = stage.stageProgresses.Count();
    const int done = _progressIndex >= 1 && _progressIndex <= steps ? _progressIndex : 0;
    if (done == 0)
    {
        _progressIndex = 0;
        _lastConnectTime = Engine::Time::Local();
    }
    ReplayProgress(stage, done);

    // A node that the done build steps have not put up stays unbuilt: built, it would count towards steps to come.
    RestoreList(record.nodeGrade, _nodes, [](Node& node, int grade) {
        if (!node.Owner().IsActive())
            return;
        const int highest = HighestGrade(node).value_or(std::max(grade, -1));
        node.SetGrade(std::clamp(grade, -1, highest));
    });

    RestoreCosts(record.createAreaCostCount, _createAreas);
    RestoreCosts(record.upgradeAreaCostCount, _upgradeAreas);
    RestoreCosts(record.tableAreaCostCount, _tableCreateAreas);
    RestoreCosts(record.doorAreaCostCount, _doorCreateAreas);
    RestoreCosts(record.hrUpgradeOpenAreaCostCount, _hrUpgradeAreaOpenAreas);
    RestoreCosts(record.playerUpgradeOpenAreaCostCount, _playerUpgradeAreaOpenAreas);
    RestoreCosts(record.goodsTableAreaCostCount, _goodsTableCreateAreas);

    RestoreList(record.coffeeMachinesIngredientCount, _coffeeMachines,
                [](CoffeeMachine& machine, int count) { machine.SetCount(RestoredCount(count)); });
    RestoreList(record.packageTableIngredientCount, _packageTables,
                [](PackageTable& table, int count) { table.SetIngredientCount(RestoredCount(count)); });
    RestoreList(record.packageTableItemCount, _packageTables,
                [](PackageTable& table, int count) { table.SetItemCount(RestoredCount(count)); });
    RestoreList(record.counterItemCount, _counters, [](Counter& counter, int count) {
        counter.SetItemCount(RestoredCount(count, counter.MaxItemValue()));
    });
    RestoreList(record.counterFoodCount, _counters, [](Counter& counter, int count) {
        counter.SetFoodCount(RestoredCount(count, counter.MaxItemValue()));
    });
    RestoreList(record.driveCounterItemCount, _driveCarCounters, [](DriveCarCounter& counter, int count) {
        counter.SetItemCount(RestoredCount(count, counter.MaxItemValue()));
    });
    // Every saved bill is money: a pile shows what it has room for and keeps the rest as a number.
    RestoreList(record.moneyAreaMoneyCount, _moneyAreas,
                [](MoneyArea& pile, int count) { pile.SetMoneyCount(std::max(count, 0)); });

    RestoreList(record.tableGarbage, _tables, [](Table& table, GarbageType kind) {
        if (kind != GarbageType::Total)
            table.SetGarbage(kind);
    });
    RestoreList(record.tableGarbageCount, _tables,
                [](Table& table, int count) { table.SetCupCount(RestoredCount(count)); });

    _itemCount.Clear();
    for (const auto& [kind, count] : record.playerItemCount)
        if (kind != ItemType::Money)
            _itemCount.Set(kind, RestoredCount(count));

    for (int k = 0; k < std::min(record.playerItems.Count(), kMostRestoredItems); ++k)
        Player().CreateItem(record.playerItems[k]);

    const auto& workers = stage.Workers();
    for (int k = 0; k < std::min(_workerCount, workers.Count()); ++k)
        if (Worker* worker = workers[k].Get())
        {
            worker->ThisAgent().SetEnabled(true);
            worker->Owner().SetActive(true);
        }
}
