// Moving between cafes: the game is saved, the curtain closes, the old cafe is emptied and every pooled object goes
// back, the new cafe is set up from its record in memory, and the curtain opens again.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/characters/customer.h"
#include "game/characters/customer_spawner.h"
#include "game/characters/drive_car_spawner.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/core/transition_manager.h"
#include "game/core/yielders.h"
#include "game/interface/guide_manager.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

namespace
{

/// Seconds of game time after each of the first three steps: the curtain's time to close and to open.
constexpr float kStepSeconds = 0.5f;

template <class T>
void SetShown(const Engine::List<Engine::Ref<T>>& list, int index, bool shown)
{
    if (list.HasIndex(index) && list[index])
        list[index]->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void ClearCarried(const Engine::List<Engine::Ref<Customer>>& customers)
{
    for (const auto& customer : customers)
        if (customer)
            customer->GetItems().Clear();
}

void ClearTable(Table& table)
{
    ClearCarried(table.customerList);
    table.GetItems().Clear();
    table.customerList.Clear();
    for (Chair& chair : table.chairs)
    {
        chair.isCustomer = false;
        if (chair.chairObject)
            chair.chairObject->SetActive(true);
    }
    table.garbage = nullptr;
    table.cupCount = 0;
}

void ClearWorker(Worker& worker)
{
    worker.GetItems().Clear();
    if (!worker.Owner().IsActive())
        return;
    worker.ThisAnimator().SetFloat("Carry", 0);
    worker.thisStateMachine().SetCurrentState(Worker_State::Idle::instance());
    worker.Owner().SetActive(false);
    worker.ThisAgent().SetEnabled(false);
}

} // namespace

void GameManager::StageChange(int index)
{
    if (index == _stageIndex || _stageChangeWait || !_stageDatas.HasIndex(index))
        return;
    SaveInstanceData();
    StartRoutine(kStageChangeCoroutine, StageChangeCoroutine(index));
    _stageChangeWait = true;
}

void GameManager::ClosePadPopups()
{
    const auto ui = Singletons::uiManager;
    if (!ui)
        return;
    ui->HRUpgradeUIClose();
    ui->PlayerUpgradeUIClose();
    ui->MoneyBoostUIClose();
    ui->PlayerCapacityBoostUIClose();
    ui->PlayerMoveSpeedBoostUIClose();
}

void GameManager::ClearStage()
{
    for (const auto& pile : _moneyAreas)
        if (pile)
            pile->ClearMoney();
    for (const auto& machine : _coffeeMachines)
        if (machine)
            machine->Ingredients().Clear();
    for (const auto& table : _tables)
        if (table)
            ClearTable(*table);
    for (const auto& packing : _packageTables)
        if (packing)
        {
            packing->StorageIngredients().Clear();
            packing->StorageItems().Clear();
        }
    for (const auto& counter : _counters)
        if (counter)
        {
            ClearCarried(counter->customerList);
            counter->customerList.Clear();
            counter->GetCoffeeList().Clear();
            // The food is saved and restored as the coffee is: kept, it would come back twice.
            counter->GetFoodList().Clear();
        }
    for (const auto& window : _driveCarCounters)
        if (window)
        {
            window->carList.Clear();
            window->GetItems().Clear();
        }
    for (const auto& worker : CurStageData().Workers())
        if (worker)
            ClearWorker(*worker);
    Player().GetItems().Clear();
    Player().isAreaEnter = false;
    // The next customer would head for a table of the cafe left behind and hold up the queue.
    selectedTable = nullptr;
}

Engine::Routine GameManager::StageChangeCoroutine(int index)
{
    // The offered income belonged to the cafe left behind, whose saved time still counts it; the new cafe's
    // absence is checked when the curtain opens.
    _offlineReward = 0;
    _isOfflineCheckDue = true;

    isLoading = true;
    if (const auto sound = Singletons::soundManager)
        sound->StopBGM();
    if (const auto camera = Singletons::followCamera)
        camera->following = false;
    Player().ThisAgent().SetEnabled(false);
    SetShown(Player().footFX, false);
    if (const auto curtain = Singletons::transitionManager)
        curtain->TransitionClose();
    co_await Yielders::WaitForSeconds(kStepSeconds);

    const auto ui = Singletons::uiManager;
    if (ui)
        SetShown(ui->worldMap, false);
    StopRoutine(kSaveCoroutine);
    StopSpawners();

    if (ui)
        ui->InActiveGuide();
    if (const auto guide = Singletons::guideManager)
        guide->InActiveArrow();
    if (const auto balloons = Singletons::orderBalloonManager)
    {
        balloons->InActiveCustomerOrder();
        balloons->InActiveCarOrder();
        balloons->InActiveNoSeatBalloon();
    }
    // The player never walks off the pad whose panel or popup is open.
    ClosePadPopups();

    // Play went on while the curtain closed: bills were collected, sales and meals paid onto the piles. The cafe
    // is saved again as it stands, with the bills still flying to the player in the wallet, so that it comes back
    // with nothing gained or lost.
    for (const auto& pile : _moneyAreas)
        if (pile)
            pile->PayFlyingBills();
    SaveRecord(true);
    ClearStage();
    if (const auto pools = Singletons::objectPoolManager)
        pools->PushAll();

    const int old = _stageIndex;
    if (ui)
    {
        SetShown(ui->stageListEnterButton, old, true);
        SetShown(ui->stageListCurrentStage, old, false);
    }
    SetStageIndex(index);
    if (ui)
    {
        SetShown(ui->stageListEnterButton, index, false);
        SetShown(ui->stageListEnterADButton, index, false);
        SetShown(ui->stageListCurrentStage, index, true);
    }

    if (const auto balloons = Singletons::orderBalloonManager)
        balloons->ChangeSpriteAsset(index);
    ItemCountInit();
    SetStageObjects();
    PlayerSetting();
    LevelObjectSetting();
    SetBoostObject(index);
    if (ui)
        ui->SetChrismasSkinButton();
    if (ui && ui->progressUI)
        ui->progressUI->SetStage(index);
    StageProgressCheck(Engine::kZero, false);
    ItemChange.Raise();

    StartRoutine(kSaveCoroutine, SaveCoroutine());
    // The curtain is still closed.
    PaintVisitors();
    StartSpawners();
    if (_workerCount == 0 && ui)
    {
        SetShown(ui->workerCapacityBoost.adButton, false);
        SetShown(ui->workerMoveSpeedBoost.adButton, false);
    }
    _stageChangeWait = false;
    co_await Yielders::WaitForSeconds(kStepSeconds);

    if (const auto curtain = Singletons::transitionManager)
        curtain->TransitionOpen();
    co_await Yielders::WaitForSeconds(kStepSeconds);

    ShowProgressBar();
    if (const auto camera = Singletons::followCamera)
        camera->following = true;
    Player().ThisAgent().SetEnabled(true);
    SetShown(Player().footFX, true);
    for (const auto& worker : CurStageData().Workers())
        if (worker && worker->Owner().IsActive())
            worker->ActiveSpeedParticle(_workerMoveSpeedBoostLevel != -1);
    GuideActiveEvent.Raise();
    CheckOfflineReward();
    isLoading = false;
}
