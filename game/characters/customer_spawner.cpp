/*
 * Answers from the game manager whether a customer may come in and of which look, then takes one
 * from the pool and starts it walking. Counters and stage data are read anew on each call, so a
 * change of stage counts from the next question on. A random pick goes through SpawnCustomer or
 * SpawnCustomerVIP, and both end in SendIn, which places the customer and starts its movement.
 */
#include "game/characters/customer_spawner.h"

#include "engine/assets/fields.h"
#include "game/characters/customer.h"
#include "game/characters/customer_movement.h"
#include "game/core/object_pool_manager.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/stations/counter.h"

using namespace Engine;

namespace
{

/// At this tutorial step the first customer is brought in close to the counter.
constexpr int kFirstCustomerGuideStep = 5;
/// Metres along +z from the last but one point of the way in where that customer appears.
constexpr float kFirstCustomerDistance = 10;

// The reference is tested first, since the list may hold empty entries.
bool IsOpen(const Ref<Counter>& counter)
{
    return counter && counter->Owner().IsActiveInScene();
}

const Stage& CurrentStage()
{
    return Singletons::gameManager->CurStageData();
}

/// Takes a customer from its pool at the start of the way in and sends it to its place.
template <class Kind>
void SendIn(Kind type)
{
    GameManager& game = *Singletons::gameManager;
    const List<Vec3>& path = CurrentStage().customerInPath;
    Vec3 position = path[0];
    int reached = 0;
    if (game.StageIndex() == 0 && Singletons::guideManager->GuideIndex() == kFirstCustomerGuideStep)
    {
        game.GuideInActiveEvent.Raise();
        game.GuideActiveEvent.Raise();
        // The index and the position must agree: with a way in of 6 points, reached is 4 and the
        // customer stands 10 metres from path[4]. The path needs at least two points here.
        reached = path.Count() - 2;
        position = path[reached] + Vec3(0, 0, kFirstCustomerDistance);
    }
    Object& object = Singletons::objectPoolManager->PopFromPool(type, position);
    Customer& customer = *object.Get<Customer>();
    // A pooled customer may still carry the values of its last walk, so both are set before
    // WaveStart.
    customer.wavepointIndex = reached;
    customer.movement->inPathEnd = false;
    customer.movement->WaveStart();
}

} // namespace

void CustomerSpawner::Fields(FieldList& fields)
{
    fields("customerSize", customerSize);
}

void CustomerSpawner::Awake()
{
    Singletons::customerSpawner = this;
    VisitorSpawner::Awake();
}

void CustomerSpawner::SpawnCustomer(CustomerType type)
{
    SendIn(type);
}

void CustomerSpawner::SpawnCustomerVIP(CustomerVIPType type)
{
    SendIn(type);
}

bool CustomerSpawner::HasCounters() const
{
    return !Singletons::gameManager->Counters().IsEmpty();
}

bool CustomerSpawner::HasOpenCounter() const
{
    return std::ranges::any_of(Singletons::gameManager->Counters(), IsOpen);
}

bool CustomerSpawner::HasQueueRoom() const
{
    const int most = CurrentStage().maxCustomerCount;
    // One open counter below the limit is enough: with a limit of 4, a queue of 3 has room and one
    // of 4 has none. Closed counters don't count, however short their queues.
    return std::ranges::any_of(Singletons::gameManager->Counters(), [most](const Ref<Counter>& counter) {
        return IsOpen(counter) && counter->customerList.Count() < most;
    });
}

float CustomerSpawner::SpawnTime() const
{
    return CurrentStage().customerSpawnTime;
}

float CustomerSpawner::StageVipRate() const
{
    return CurrentStage().customerVIPRate;
}

bool CustomerSpawner::HasVipKinds() const
{
    return !CurrentStage().customerVIPType.IsEmpty();
}

void CustomerSpawner::SpawnRandomVip()
{
    // The list must not be empty, which HasVipKinds tells.
    const List<CustomerVIPType>& kinds = CurrentStage().customerVIPType;
    SpawnCustomerVIP(kinds[Random::Range(0, kinds.Count())]);
}

void CustomerSpawner::SpawnRandomNormal()
{
    const List<CustomerType>& kinds = CurrentStage().customerType;
    if (!kinds.IsEmpty())
        SpawnCustomer(kinds[Random::Range(0, kinds.Count())]);
}
