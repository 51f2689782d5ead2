/*
 * Prepares a car for each trip through the drive-through and draws its order. Enabling it joins a
 * queue and clears the state of the trip before, which matters because cars are pooled and reused;
 * disabling it leaves the queue again. `CarMovement` calls `FoodOrderSet` once the car reaches the
 * window, and reads the car's place from the `carList` of the shared `targetCounter`.
 */
#include "game/characters/car.h"

#include "engine/assets/fields.h"
#include "game/characters/car_movement.h"
#include "game/core/game_manager.h"
#include "game/core/order_text.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/order_balloon_manager.h"

using namespace Engine;

namespace
{

/// Cars take a single package until the tutorial has shown the drive-through.
constexpr int kLastSingleOrderGuideStep = 18;
// Start value of the search for the shortest queue; a window with 99 or more cars is not chosen.
constexpr int kNoQueue = 99;

} // namespace

void Car::Fields(FieldList& fields)
{
    Visitor::Fields(fields);
    fields("movement", movement);
}

void Car::Awake()
{
    if (!movement)
        movement = Owner().Get<CarMovement>();
}

void Car::OnEnable()
{
    Ref<DriveCarCounter> best;
    int shortest = kNoQueue;
    for (const Ref<DriveCarCounter>& counter : Singletons::gameManager->DriveCarCounters())
    {
        if (!counter)
            continue;
        // Leaves the list before its length is compared, so a leftover entry of this car cannot
        // lengthen a queue. On a tie the earlier window wins: lengths 2, 1, 1 give the second.
        counter->carList.Remove(this);
        if (counter->Owner().IsActiveInScene() && counter->carList.Count() < shortest)
        {
            best = counter;
            shortest = counter->carList.Count();
        }
    }
    targetCounter = best;
    if (best)
    {
        if (!best->carList.Contains(this))
            best->carList.Add(this);
        carIndex = best->carList.IndexOf(this);
    }

    wavepointIndex = 0;
    if (movement)
    {
        movement->inPathEnd = false;
        movement->waitCounter = false;
        movement->outPathStart = false;
        movement->outPathEnd = false;
    }
    foodOrder.Clear();
    foodPrice = 0;
}

void Car::OnDisable()
{
    if (targetCounter)
        targetCounter->carList.Remove(this);
}

void Car::ReturnToPool()
{
    Owner().SetActive(false);
}

void Car::FoodOrderSet()
{
    // An order still open is kept, so a repeated call neither redraws it nor adds to the price
    // again.
    if (!foodOrder.IsEmpty())
        return;
    const GameManager& game = *Singletons::gameManager;
    const StageItem& line = game.CurStageData().driveCarCoffeeOrder;
    int count = VisitorOrder::RandomCount(line.minCount, line.maxCount);
    if (!isVIP)
    {
        if (game.StageIndex() == 0 && Singletons::guideManager->GuideIndex() <= kLastSingleOrderGuideStep && count >= 2)
            count = 1;
        foodOrder.Set(line.itemType, count);
        foodPrice = VisitorOrder::Add(foodPrice, VisitorOrder::Total(count, VisitorOrder::UnitPrice(line)));
    }
    else
    {
        // A VIP gets the maximum on top of the draw: with a maximum of 3 and a draw of 2 it orders
        // 5.
        count = line.maxCount + count;
        foodOrder.Set(line.itemType, count);
        foodPrice = VisitorOrder::Add(foodPrice, VisitorOrder::VipPrice(line, count));
    }
    FoodOrderUI();
}

void Car::FoodOrderUI()
{
    OrderBalloonManager& balloons = *Singletons::orderBalloonManager;
    if (foodOrder.IsEmpty())
    {
        balloons.InActiveCarOrder();
        return;
    }
    OrderText::Build(_sb, foodOrder, Singletons::gameManager->StageIndex());
    balloons.SetCarOrder(Transform().Position(), _sb);
}
