/*
 * Steers a car in two legs: the way in, using the queue logic of `VisitorMovement`, and the way
 * out along the stage's `driveOutPath`. The flags `inPathEnd` and `outPathStart` decide which leg
 * `Update` runs; between the two the car stands at the window. Both legs count points in the car's
 * `wavepointIndex`, so it is set back to zero when a leg ends.
 */
#include "game/characters/car_movement.h"

#include "engine/assets/fields.h"
#include "game/characters/car.h"
#include "game/characters/drive_car_spawner.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/order_balloon_manager.h"

using namespace Engine;

void CarMovement::Fields(FieldList& fields)
{
    VisitorMovement::Fields(fields);
    fields("car", car);
}

void CarMovement::Awake()
{
    if (!car)
        car = Owner().Get<Car>();
}

Visitor& CarMovement::Walker() const
{
    return *car;
}

std::span<const Vec3> CarMovement::InPath() const
{
    const auto& path = Singletons::gameManager->CurStageData().driveInPath;
    return {path.begin(), path.end()};
}

float CarMovement::Spacing() const
{
    const DriveCarSpawner* spawner = Singletons::driveCarSpawner.Get();
    return spawner ? spawner->carSize : DriveCarSpawner::kCarSize;
}

int CarMovement::CurrentPlace() const
{
    // -1 stands for a car without a window; `Update` takes it out of the list when it drives off.
    return car->targetCounter ? car->targetCounter->carList.IndexOf(car) : -1;
}

int& CarMovement::StoredPlace()
{
    return car->carIndex;
}

void CarMovement::Update()
{
    if (!car || (inPathEnd && !outPathStart))
        return;
    // Happens once per trip, because leaving `carList` makes the last condition false from the
    // next frame on.
    if (outPathStart && car->foodOrder.IsEmpty() && car->targetCounter && car->targetCounter->carList.Contains(car))
    {
        car->targetCounter->carList.Remove(car);
        const auto& out = Singletons::gameManager->CurStageData().driveOutPath;
        if (!out.HasIndex(car->wavepointIndex + 1))
        {
            EndOutPath();
            return;
        }
        targetPos = out[car->wavepointIndex + 1];
        Face(targetPos);
    }
    if (WalkStep())
        GetNextWaypoint();
}

void CarMovement::GetNextWaypoint()
{
    if (!outPathStart)
    {
        NextInPathPoint();
        return;
    }
    const auto& out = Singletons::gameManager->CurStageData().driveOutPath;
    // The target is one point ahead of the index. With 4 points the car heads for 1, 2 and 3, and
    // on reaching 3 the index is 2, which ends the drive.
    if (car->wavepointIndex >= out.Count() - 2)
    {
        EndOutPath();
        return;
    }
    ++car->wavepointIndex;
    targetPos = out[car->wavepointIndex + 1];
    Face(targetPos);
}

void CarMovement::EndInPath()
{
    inPathEnd = true;
    car->wavepointIndex = 0;
    car->FoodOrderSet();
    Singletons::orderBalloonManager->ActiveCarOrder();
}

void CarMovement::EndOutPath()
{
    outPathEnd = true;
    car->wavepointIndex = 0;
    car->ReturnToPool();
}
