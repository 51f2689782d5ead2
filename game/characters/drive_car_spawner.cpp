/*
 * Does for cars what the customer spawner does for people on foot: it answers questions about
 * windows, queues and stage settings, and brings cars in from the pool. Each answer is read from
 * the game manager at the time of the call. SpawnRandomVip and SpawnRandomNormal choose a kind
 * from the stage's lists, and the choice passes through SpawnCarVIP or SpawnCar to SendIn.
 */
#include "game/characters/drive_car_spawner.h"

#include "engine/assets/fields.h"
#include "game/characters/car.h"
#include "game/characters/car_movement.h"
#include "game/core/object_pool_manager.h"
#include "game/core/stage.h"
#include "game/stations/drive_car_counter.h"

using namespace Engine;

namespace
{

bool IsOpen(const Ref<DriveCarCounter>& counter)
{
    return counter && counter->Owner().IsActiveInScene();
}

const Stage& CurrentStage()
{
    return Singletons::gameManager->CurStageData();
}

// The type of the argument selects the kind of pool, so one body serves both ordinary and VIP
// cars. The way in must have at least one point.
template <class Kind>
void SendIn(Kind type)
{
    Object& object = Singletons::objectPoolManager->PopFromPool(type, CurrentStage().driveInPath[0]);
    Car& car = *object.Get<Car>();
    // A reused car may still have these set from its last visit, so they are cleared before
    // WaveStart.
    car.movement->inPathEnd = false;
    car.movement->outPathStart = false;
    car.movement->outPathEnd = false;
    car.movement->WaveStart();
}

} // namespace

void DriveCarSpawner::Fields(FieldList& fields)
{
    fields("carSize", carSize);
}

void DriveCarSpawner::Awake()
{
    Singletons::driveCarSpawner = this;
    VisitorSpawner::Awake();
}

void DriveCarSpawner::SpawnCar(CarType type)
{
    SendIn(type);
}

void DriveCarSpawner::SpawnCarVIP(CarVIPType type)
{
    SendIn(type);
}

bool DriveCarSpawner::HasCounters() const
{
    return !Singletons::gameManager->DriveCarCounters().IsEmpty();
}

bool DriveCarSpawner::HasOpenCounter() const
{
    return std::ranges::any_of(Singletons::gameManager->DriveCarCounters(), IsOpen);
}

bool DriveCarSpawner::HasQueueRoom() const
{
    const int most = CurrentStage().maxCarCount;
    // A window that is closed never offers room, even with an empty queue.
    return std::ranges::any_of(
        Singletons::gameManager->DriveCarCounters(),
        [most](const Ref<DriveCarCounter>& counter) { return IsOpen(counter) && counter->carList.Count() < most; });
}

float DriveCarSpawner::SpawnTime() const
{
    return CurrentStage().carSpawnTime;
}

float DriveCarSpawner::StageVipRate() const
{
    return CurrentStage().driveCarVIPRate;
}

bool DriveCarSpawner::HasVipKinds() const
{
    return !CurrentStage().driveCarVIPType.IsEmpty();
}

void DriveCarSpawner::SpawnRandomVip()
{
    const List<CarVIPType>& kinds = CurrentStage().driveCarVIPType;
    SpawnCarVIP(kinds[Random::Range(0, kinds.Count())]);
}

void DriveCarSpawner::SpawnRandomNormal()
{
    const List<CarType>& kinds = CurrentStage().driveCarType;
    // A stage without ordinary cars simply sends none.
    if (!kinds.IsEmpty())
        SpawnCar(kinds[Random::Range(0, kinds.Count())]);
}
