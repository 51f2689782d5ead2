/*
 * Leads a customer from the queue to a seat and out again. On the way in `Update` walks the
 * stage's path; once `EndInPath` has run, routines take over and the nav agent does the walking.
 * `ChairCheck` looks for a table and reserves a chair, `MoveToTable` sits the customer down and
 * has `FoodToTable` unload the goods, and `Exit` ends the visit, with or without a stop at a goods
 * table. The routines share `tableIndex` and `chairIndex` of the customer and the game's
 * `selectedTable`, and since things can change while they wait, they check references again
 * afterwards.
 */
#include "game/characters/customer_movement.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "game/characters/customer.h"
#include "game/characters/customer_spawner.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"
#include "game/interface/guide_manager.h"
#include "game/stations/counter.h"
#include "game/stations/goods_table.h"
#include "game/stations/item.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/table.h"

using namespace Engine;

namespace
{

/// The tutorial waits at these steps for the first customer to reach the counter.
constexpr int kLastGuideStepOfFirstOrder = 6;
constexpr int kFirstOrderGuideStep = 6;
/// Seconds between two looks for a free seat.
constexpr float kSeatRetrySeconds = 0.1f;
/// A table that is still popping in after its build is given this long.
constexpr float kNewTableSeconds = 0.6f;
/// Seconds after setting out before the customer gives up its place in the queue.
constexpr float kLeaveQueueSeconds = 0.5f;
constexpr float kSitTurnSeconds = 0.1f;
/// Goods go onto the table one at a time.
constexpr float kFoodStepSeconds = 0.1f;
constexpr float kFoodFlightSeconds = 0.2f;
constexpr float kFoodArc = 1.5f;
constexpr float kFoodSlideSeconds = 0.5f;
constexpr float kFoodSettleSeconds = 0.5f;
/// Eating balloons: the chance in percent that one shows, how long, and the pause after.
constexpr float kEatBalloonChance = 70;
constexpr float kEatBalloonSeconds = 2;
constexpr float kEatPauseMin = 2;
constexpr float kEatPauseMax = 4;
/// Percent of the ordinary customers that look at a goods table on the way out.
constexpr int kGoodsTableChance = 20;
constexpr float kGoodsTableSeconds = 1;

// The animator flags of the sitting poses. A new pose has to be listed here too, or `WalkTo`
// leaves it switched on while the customer walks.
constexpr std::string_view kSitPoses[] = {"Sit", "SofaSit", "BarSit"};

bool HasFreeChair(const Table& table)
{
    return std::ranges::any_of(table.chairs, [](const Chair& chair) { return !chair.isCustomer; });
}

/// The free chairs of `table` into `free`; false when there is none.
bool ListFreeChairs(const Table& table, List<int>& free)
{
    // The list is reused between tries, so old indices must go first.
    free.Clear();
    for (int i = 0; i < table.chairs.Count(); ++i)
        if (!table.chairs[i].isCustomer)
            free.Add(i);
    return !free.IsEmpty();
}

/// One of the open, clean tables with a free chair, chosen at random; none when there is no such table.
Ref<Table> RandomCleanTable(const List<Ref<Table>>& tables)
{
    // Used for both counting and picking, so that the two passes agree on which tables qualify.
    const auto isCandidate = [](const Ref<Table>& table) {
        return table && table->Owner().IsActiveInScene() && !table->garbage && HasFreeChair(*table);
    };
    const auto count = static_cast<int>(std::ranges::count_if(tables, isCandidate));
    if (count == 0)
        return nullptr;
    // The pick counts down over the candidates alone. With three of them and a pick of 1, the
    // first lowers it to 0 and the second is returned.
    int pick = Random::Range(0, count);
    for (const Ref<Table>& table : tables)
        if (isCandidate(table) && pick-- == 0)
            return table;
    return nullptr;
}

} // namespace

void CustomerMovement::Fields(FieldList& fields)
{
    VisitorMovement::Fields(fields);
    fields("customer", customer);
}

void CustomerMovement::Awake()
{
    if (!customer)
        customer = Owner().Get<Customer>();
}

Visitor& CustomerMovement::Walker() const
{
    return *customer;
}

std::span<const Vec3> CustomerMovement::InPath() const
{
    const auto& path = Singletons::gameManager->CurStageData().customerInPath;
    return {path.begin(), path.end()};
}

float CustomerMovement::Spacing() const
{
    // The spawner's distance is used when there is one, otherwise the fixed default.
    const CustomerSpawner* spawner = Singletons::customerSpawner.Get();
    return spawner ? spawner->customerSize : CustomerSpawner::kCustomerSize;
}

int CustomerMovement::CurrentPlace() const
{
    return customer->targetCounter ? customer->targetCounter->customerList.IndexOf(customer) : -1;
}

int& CustomerMovement::StoredPlace()
{
    // Handed out as a reference, so that the base class can update the customer's own index.
    return customer->customerIndex;
}

void CustomerMovement::Update()
{
    // Once the way in is over, this leaves animator and agent alone, because the routines control
    // them from then on.
    if (inPathEnd || !customer)
        return;
    Animator* animator = customer->ThisAnimatorRef().Get();
    if (animator && !animator->GetBool(run))
        animator->SetBool(run, true);
    // The way in is walked by setting the position, so the agent must be off. A reused customer
    // can still have it on from its last walk to the exit.
    if (customer->navAgent && customer->navAgent->IsEnabled())
        customer->navAgent->SetEnabled(false);
    if (!WalkStep())
        return;
    // Stands still on arrival; if another point follows, the next frame switches the run back on.
    if (animator && animator->GetBool(run))
        animator->SetBool(run, false);
    GetNextWaypoint();
}

void CustomerMovement::EndInPath()
{
    inPathEnd = true;
    customer->wavepointIndex = 0;
    // The order has to exist before its balloon is shown on the next line.
    customer->FoodOrderSet();
    Singletons::orderBalloonManager->ActiveCustomerOrder();
    if (Singletons::gameManager->StageIndex() == 0 &&
        Singletons::guideManager->GuideIndex() <= kLastGuideStepOfFirstOrder)
        StartRoutine(kWaitGuide, WaitGuide());
}

Routine CustomerMovement::WaitGuide()
{
    // Waits for exactly step 6. A customer arriving at step 4 stays in this wait until the
    // tutorial gets there.
    co_await Until([] {
        return Singletons::gameManager->StageIndex() == 0 &&
               Singletons::guideManager->GuideIndex() == kFirstOrderGuideStep;
    });
    GameManager& game = *Singletons::gameManager;
    // Off and then on again, so that the guide is shown afresh now that a customer is waiting.
    game.GuideInActiveEvent.Raise();
    game.GuideActiveEvent.Raise();
}

void CustomerMovement::ChairCheck()
{
    // Reset before the routines start: `TableCleanBalloon` runs for as long as the chair is -1,
    // and an old index would end it at once.
    customer->tableIndex = -1;
    customer->chairIndex = -1;
    StartRoutine(kTableCleanBalloon, TableCleanBalloon());
    StartRoutine(kChairCheckCoroutine, ChairCheckCoroutine());
}

Routine CustomerMovement::TableCleanBalloon()
{
    // Shown at once, even if a seat is found straight away; whichever routine notices the seat
    // first hides it.
    Singletons::orderBalloonManager->ActiveNoSeatBalloon(Transform().Position(), customer->orderBalloonAngle);
    co_await While([this] { return customer->chairIndex == -1; });
    Singletons::orderBalloonManager->InActiveNoSeatBalloon();
}

Routine CustomerMovement::ChairCheckCoroutine()
{
    GameManager& game = *Singletons::gameManager;
    List<Ref<Table>>& tables = game.Tables();
    List<int> free;
    while (true)
    {
        // The table that the customers before chose is filled first.
        if (!game.selectedTable || !HasFreeChair(*game.selectedTable))
        {
            // Tried every 0.1 seconds until some open table is clean and has a free chair.
            Ref<Table> chosen;
            while (!(chosen = RandomCleanTable(tables)))
                co_await Yielders::WaitForSeconds(kSeatRetrySeconds);
            game.selectedTable = chosen;
        }
        // Whoever chose last decides the table, also while this one waits for a chair.
        while (game.selectedTable && !ListFreeChairs(*game.selectedTable, free))
            co_await Yielders::WaitForSeconds(kSeatRetrySeconds);
        // The selected table can vanish during the wait above. The search then starts over;
        // otherwise `free` holds at least one chair here.
        if (game.selectedTable)
            break;
    }

    Table& table = *game.selectedTable;
    customer->tableIndex = tables.IndexOf(game.selectedTable);
    // `free` holds chair indices, not chairs. If chairs 1 and 3 are free, a random 1 picks chair
    // 3.
    customer->chairIndex = free[Random::Range(0, free.Count())];
    // Taken at once, so that nobody else picks it while this customer is on its way.
    table.chairs[customer->chairIndex].isCustomer = true;
    // Stopping the routine can keep it from reaching its own last line, so the balloon is hidden
    // here as well.
    StopRoutine(kTableCleanBalloon);
    Singletons::orderBalloonManager->InActiveNoSeatBalloon();
    StartRoutine(kMoveToTable, MoveToTable());
}

Ref<Table> CustomerMovement::TableAt(int index) const
{
    List<Ref<Table>>& tables = Singletons::gameManager->Tables();
    // Also covers the index -1 of a customer without a table, which gives an empty reference.
    return tables.HasIndex(index) ? tables[index] : nullptr;
}

void CustomerMovement::WalkTo(Vec3 point)
{
    NavAgent& agent = *customer->navAgent;
    // The agent is off while queueing and sitting, and must be on before it is given a
    // destination.
    if (!agent.IsEnabled())
        agent.SetEnabled(true);
    agent.SetDestination(point);
    if (Animator* animator = customer->ThisAnimatorRef().Get())
    {
        for (const std::string_view pose : kSitPoses)
            animator->SetBool(pose, false);
        animator->SetBool(run, true);
    }
}

bool CustomerMovement::HasArrived() const
{
    NavAgent& agent = *customer->navAgent;
    // While the path is still being worked out the distance does not count, so a customer that has
    // just been sent off is not taken for one that has arrived.
    return agent.IsEnabled() && !agent.IsPathPending() && customer->Owner().IsActiveInScene() &&
           agent.RemainingDistance() < kArrival;
}

Routine CustomerMovement::MoveToTable()
{
    const Ref<Table> table = TableAt(customer->tableIndex);
    if (!table)
        co_return;
    // A scale other than one means the table is still growing, and its chair targets would be read
    // in the wrong place.
    if (table->Transform().LocalScale() != kOne)
        co_await Yielders::WaitForSeconds(kNewTableSeconds);

    // Remembered for the whole routine, so a later change of `chairIndex` cannot switch chairs
    // halfway through.
    const int seat = customer->chairIndex;
    table->chairs[seat].isCustomer = true;
    targetPos = table->chairs[seat].chairTargetTransform->Position();
    NavAgent& agent = *customer->navAgent;
    if (!agent.IsEnabled())
        agent.SetEnabled(true);
    agent.SetDestination(targetPos);
    if (Animator* animator = customer->ThisAnimatorRef().Get())
        animator->SetBool(run, true);
    // The customer has moved away from the counter by the time its place is given up, so the next
    // one does not walk into it.
    co_await Yielders::WaitForSeconds(kLeaveQueueSeconds);

    if (customer->targetCounter)
        customer->targetCounter->customerList.Remove(customer);
    co_await Until([this] { return HasArrived(); });

    // The walk takes time, and the table may have been removed or switched off meanwhile.
    if (!table || !table->Owner().IsActiveInScene())
        co_return;
    // Switched off before the position is set, so that the agent does not pull the customer off
    // its chair.
    customer->navAgent->SetEnabled(false);
    Transform().SetPosition(targetPos);
    // The height is left out, so the customer turns towards the table without tipping over.
    const Vec3 look = table->Transform().Position() - targetPos;
    Tweens::Rotate(Transform(), LookRotation({look.x, 0, look.z}), kSitTurnSeconds);
    if (Animator* animator = customer->ThisAnimatorRef().Get())
    {
        animator->SetBool(run, false);
        animator->SetBool(table->isSofaTable ? "SofaSit" : table->isBarTable ? "BarSit" : "Sit", true);
    }
    if (!table->customerList.Contains(customer))
        table->customerList.Add(customer);
    // The chair object is hidden while someone sits there, and the check below relies on that to
    // tell who has arrived. `isCustomer` would not do, as it is already set for customers on their
    // way.
    if (const Ref<Object>& chairObject = table->chairs[seat].chairObject)
        chairObject->SetActive(false);
    // True for the customer that hides the last visible chair: at a table of four, the fourth to
    // sit down. Chairs without an object count as taken.
    const bool isFull = std::ranges::none_of(
        table->chairs, [](const Chair& each) { return each.chairObject && each.chairObject->IsActive(); });

    const RoutineHandle food = StartRoutine(kFoodToTable, FoodToTable());
    // The meal must not start before this customer's goods are on the table.
    co_await food;

    if (Animator* animator = customer->ThisAnimatorRef().Get())
        animator->SetFloat("Carry", 0);
    StartRoutine(kEatBalloon, EatBalloon());
    // Called by the customer that filled the table, so a full table starts its meal once. The
    // table is checked again because unloading took time.
    if (isFull && table && table->Owner().IsActiveInScene())
        table->EatFood();
}

Routine CustomerMovement::FoodToTable()
{
    const Ref<Table> table = TableAt(customer->tableIndex);
    List<Ref<Item>>& held = customer->GetItems();
    if (!table || held.IsEmpty())
        co_return;

    const Vec3 base = table->ItemParent().Position();
    while (!held.IsEmpty())
    {
        // Goods leave from the top of the pile, so the rest need not drop.
        const Ref<Item> item = held.Last();
        Object& object = item->Owner();
        object.SetLocalRotation(kNoRotation);
        object.SetParent(nullptr);
        // A tween left over from being handed over would fight with the flight that starts below.
        Tweens::Kill(object);
        // Goods lie side by side on the table's grid, each on those below it in its place.
        Vec3 landing = table->ItemParent().ToWorld(table->Stack().NextPlace(*item));
        if (!table->GetItems().IsEmpty())
        {
            // Later goods land a little towards where they came from, so that the pile looks set down by hand.
            const Vec3 from = object.Position();
            // A tenth of the distance: goods coming from 2 metres away land 0.2 metres off their
            // place, and slide into it afterwards.
            landing.x += (from.x - base.x) * 0.1f;
            landing.z += (from.z - base.z) * 0.1f;
        }
        const Ref<Table> onto = table;
        // Runs after the flight, when item or table may be gone. Both are captured as references
        // so that this can be tested.
        item->Parabola(landing, kFoodFlightSeconds, kFoodArc, [item, onto] {
            if (!item || !onto)
                return;
            Object& landed = item->Owner();
            // Asked for again on landing. A flight takes 0.2 seconds but goods leave every 0.1, so
            // others may have landed since take-off and filled the place.
            const Vec3 place = onto->Stack().NextPlace(*item);
            landed.SetParent(&static_cast<Object&>(onto->ItemParent()));
            Tweens::MoveLocal(landed, Axis::X, place.x, kFoodSlideSeconds);
            Tweens::MoveLocal(landed, Axis::Z, place.z, kFoodSlideSeconds);
            onto->GetItems().Add(item);
            onto->ItemReposition();
        });
        // Taken out of the list right after take-off, or the next `ItemReposition` would put the
        // flying item back into the customer's hands.
        held.RemoveAt(held.Count() - 1);
        customer->ItemReposition();
        co_await Yielders::WaitForSeconds(kFoodStepSeconds);
    }
    if (table)
        table->ItemReposition();
    // The last item needs 0.2 seconds to land and the routine ends 0.6 seconds after its take-off,
    // so by then it is on the table's list.
    co_await Yielders::WaitForSeconds(kFoodSettleSeconds);
}

void CustomerMovement::HideEatBalloons() const
{
    for (const Ref<Object>& balloon : customer->eatBalloon)
        if (balloon)
            balloon->SetActive(false);
}

Routine CustomerMovement::EatBalloon()
{
    // The seat is tested once per round, so after it is lost a round can still run to its end;
    // `Exit` therefore stops the routine itself.
    while (customer->chairIndex != -1)
    {
        const List<Ref<Object>>& balloons = customer->eatBalloon;
        if (Random::Range(0.0f, 100.0f) < kEatBalloonChance && !balloons.IsEmpty())
            if (const Ref<Object>& balloon = balloons[Random::Range(0, balloons.Count())])
            {
                balloon->SetEuler(customer->orderBalloonAngle);
                balloon->SetActive(true);
            }
        // The time passes whether or not a balloon was shown, so a round lasts 4 to 6 seconds in
        // either case.
        co_await Yielders::WaitForSeconds(kEatBalloonSeconds);
        HideEatBalloons();
        co_await Seconds(Random::Range(kEatPauseMin, kEatPauseMax));
    }
}

void CustomerMovement::Exit()
{
    StopRoutine(kEatBalloon);
    // Needed because the routine may have been stopped while a balloon was showing.
    HideEatBalloons();
    const bool hasGoodsTable = !Singletons::gameManager->GoodsTables().IsEmpty();
    // VIPs go whenever the list has a goods table; of the others, about one in five does.
    if (hasGoodsTable && (Random::Range(0, 100) < kGoodsTableChance || customer->isVIP))
        StartRoutine(kMoveToGoodsTable, MoveToGoodsTable());
    else
        StartRoutine(kMoveToExit, MoveToExit());
}

Routine CustomerMovement::MoveToGoodsTable()
{
    Ref<GoodsTable> nearest;
    float nearestDistance = 0;
    const Vec3 position = Transform().Position();
    for (const Ref<GoodsTable>& goods : Singletons::gameManager->GoodsTables())
    {
        if (!goods || !goods->Owner().IsActiveInScene())
            continue;
        const float distance = glm::distance(goods->CustomerTargtet().Position(), position);
        // The first open table is taken whatever its distance, so the 0 that `nearestDistance`
        // starts with is not compared.
        if (!nearest || distance < nearestDistance)
        {
            nearest = goods;
            nearestDistance = distance;
        }
    }
    // The list was not empty, but every goods table in it may be closed; the customer then leaves
    // directly.
    if (!nearest)
    {
        StartRoutine(kMoveToExit, MoveToExit());
        co_return;
    }

    WalkTo(nearest->CustomerTargtet().Position());
    co_await Until([this] { return HasArrived(); });
    if (Animator* animator = customer->ThisAnimatorRef().Get())
        animator->SetBool(run, false);
    // Checked again, as the goods table can disappear while the customer is walking to it.
    if (nearest)
        nearest->PickupGoods(*customer);
    // Leaves a second for picking up before the walk to the exit begins.
    co_await Yielders::WaitForSeconds(kGoodsTableSeconds);
    StartRoutine(kMoveToExit, MoveToExit());
}

Routine CustomerMovement::MoveToExit()
{
    WalkTo(Singletons::gameManager->CurStageData().customerOutPoint);
    co_await Until([this] { return HasArrived(); });
    if (Animator* animator = customer->ThisAnimatorRef().Get())
        animator->SetBool(run, false);
    // Comes last, because returning to the pool switches the customer off and its held goods and
    // queue place are given back.
    customer->ReturnToPool();
}
