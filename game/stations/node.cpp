/*
 * Brings a build spot from unbuilt to a standing station and raises it by grade. Each activation
 * sets the node back to unbuilt, with the build pad on and the upgrade pad off; a kind that has a
 * record then hands its station the record's tables at level 0. `ShowGrade` later swaps the pads
 * and models, passes the level on through `ApplyLevel` and decides last whether the upgrade pad
 * shows. It has to run after `OnEnable`, which would otherwise put the grade back to -1 and hide
 * the pad again.
 */
#include "game/stations/node.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/areas/create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/guide_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/transfer.h"

#include <algorithm>

namespace
{

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// A grade without an entry in the record's sprite table leaves the pad with the sprites it already
// has.
void SetPadSprites(UpgradeArea& pad, const StationData& data, int grade)
{
    if (data.UpgradeSprite().HasIndex(grade))
        pad.SetSprite(data.UpgradeSprite()[grade].upgrade0, data.UpgradeSprite()[grade].upgrade1);
}

/// A clerk works from the second grade on.
constexpr int kClerkGrade = 1;

} // namespace

void Node::Fields(Engine::FieldList& fields)
{
    fields("positionOffset", positionOffset);
    fields("createObject", createObject);
    fields("createArea", createArea);
    fields("upgradeArea", upgradeArea);
    fields("upgradeAreaActiveProgressIndex", upgradeAreaActiveProgressIndex);
    fields("upgradeAreaActiveGuideIndex", upgradeAreaActiveGuideIndex);
    fields("gradeObjects", gradeObjects);
}

Engine::Vec3 Node::GetBuildPosition() const
{
    return Transform().Position() + positionOffset;
}

void Node::SetGrade(int newGrade)
{
    grade = newGrade;
}

void Node::OnEnable()
{
    grade = -1;
    if (createArea)
        createArea->Owner().SetActive(true);
    if (upgradeArea)
        upgradeArea->Owner().SetActive(false);
}

void Node::ShowGrade(int newGrade)
{
    const StationData* data = Record();
    // A grade the record does not have (a damaged save) would stop the station at its first use of the grade.
    if (data && !data->cost.IsEmpty())
        newGrade = std::min(newGrade, data->cost.Count() - 1);
    // With three costs in the record a saved grade of 5 has become 2 here, while -1 passes the
    // clamp unchanged and ends the call below, before anything is shown.
    grade = newGrade;
    if (grade < 0)
        return;
    isCreated = true;
    if (createArea)
        createArea->Owner().SetActive(false);
    SetShown(createObject, true);

    // All models go off before one goes on, so a raised station never shows two grades at once.
    // With three models, grade 4 shows the one at index 2.
    for (const auto& model : gradeObjects)
        SetShown(model, false);
    if (!gradeObjects.IsEmpty())
        SetShown(gradeObjects[std::min(grade, gradeObjects.Count() - 1)], true);

    ApplyLevel(grade);

    if (!upgradeArea || !data)
        return;
    // The last grade has no successor and so no pad: with three costs, grade 1 gives 2 < 3 and may
    // show it, grade 2 gives 3 < 3 and may not.
    const bool nextGrade = grade + 1 < data->cost.Count();
    // The two gates differ at their limit: a progress index of 4 needs step 5, whereas a guide
    // index of 4 is met by step 4 itself.
    const bool progressed = Transfer::Game().ProgressIndex() > upgradeAreaActiveProgressIndex;
    const bool guided = Transfer::Guide().GuideIndex() >= upgradeAreaActiveGuideIndex;
    const bool shown = nextGrade && progressed && guided;
    // Set in both cases, so that a pad left from the grade before disappears when the last one is
    // reached.
    upgradeArea->Owner().SetActive(shown);
    if (shown)
        SetPadSprites(*upgradeArea, *data, grade);
}

void CoffeeMachineNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
    fields("coffeeMachine", coffeeMachine);
    fields("coffeeMachineData", coffeeMachineData);
}

// The base goes first, since it resets the grade and the pads. Without a record the machine keeps
// the settings it came with.
void CoffeeMachineNode::OnEnable()
{
    Node::OnEnable();
    if (!coffeeMachineData)
        return;
    coffeeMachine->SetDelay(coffeeMachineData->Delay());
    coffeeMachine->SetMaxValue(coffeeMachineData->MaxValue());
    // Also a machine that stands from the start, and is never given a grade, brews at its first grade's pace.
    coffeeMachine->SetLevel(0);
    // The pad is still hidden here; it gets its first sprites ahead of being shown.
    if (upgradeArea)
        SetPadSprites(*upgradeArea, *coffeeMachineData, 0);
}

void CoffeeMachineNode::ApplyLevel(int level)
{
    coffeeMachine->SetLevel(level);
}

void PackageTableNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
    fields("packageTable", packageTable);
    fields("packageTableData", packageTableData);
}

void PackageTableNode::OnEnable()
{
    Node::OnEnable();
    if (!packageTableData)
        return;
    packageTable->SetDelay(packageTableData->Delay());
    packageTable->SetMaxItemValue(packageTableData->MaxItemValue());
    packageTable->SetLevel(0);
    if (upgradeArea)
        SetPadSprites(*upgradeArea, *packageTableData, 0);
}

void PackageTableNode::ApplyLevel(int level)
{
    packageTable->SetLevel(level);
}

void CounterNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
    fields("counter", counter);
    fields("counterData", counterData);
}

void CounterNode::OnEnable()
{
    Node::OnEnable();
    if (!counterData)
        return;
    counter->SetWorkerSellTimer(counterData->WorkerSellTimer());
    counter->SetLevel(0);
    if (upgradeArea)
        SetPadSprites(*upgradeArea, *counterData, 0);
}

// Every grade sets the level, but grade 0 returns before the clerk and the sell board, which stay
// as they were.
void CounterNode::ApplyLevel(int level)
{
    Counter& station = *counter;
    station.SetLevel(level);
    if (level < kClerkGrade)
        return;
    SetShown(station.workerObject, true);
    if (station.sellBoardAnimator)
        station.sellBoardAnimator->SetBool("On", true);
}

void DriveCarCounterNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
    fields("driveCarCounter", driveCarCounter);
    fields("driveCarCounterData", driveCarCounterData);
}

void DriveCarCounterNode::OnEnable()
{
    Node::OnEnable();
    if (!driveCarCounterData)
        return;
    driveCarCounter->SetWorkerSellTimer(driveCarCounterData->WorkerSellTimer());
    driveCarCounter->SetSellPrice(driveCarCounterData->SellPrice());
    driveCarCounter->SetLevel(0);
    if (upgradeArea)
        SetPadSprites(*upgradeArea, *driveCarCounterData, 0);
}

// Follows the same clerk gate as the counter: level 0 only sets the level, level 1 and above also
// bring the clerk and switch the board on.
void DriveCarCounterNode::ApplyLevel(int level)
{
    DriveCarCounter& station = *driveCarCounter;
    station.SetLevel(level);
    if (level < kClerkGrade)
        return;
    SetShown(station.workerObject, true);
    if (station.sellBoardAnimator)
        station.sellBoardAnimator->SetBool("On", true);
}
