/*
 * Holds a customer's state from joining a queue to returning to the pool: its place, its order and
 * price, and the goods in its hands. Enabling it picks a counter, resets the visit and starts a
 * routine that keeps the held goods piled up; disabling it undoes all three. `CustomerMovement`
 * calls `FoodOrderSet` at the head of the queue and later empties `_getItems` onto a table. The
 * order is priced as it is drawn, coffee first and then food if a machine for it is running.
 */
#include "game/characters/customer.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/customer_movement.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/order_text.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"
#include "game/interface/guide_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/item.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/table.h"

using namespace Engine;

namespace
{

/// Orders stay at one or two of each kind until the tutorial has taught cleaning a table.
constexpr int kLastSmallOrderGuideStep = 11;
// The smallest drawn count that the tutorial replaces; 1 and 2 pass unchanged.
constexpr int kSmallOrderFrom = 3;
/// No counter has this many waiting, so the first open one beats it.
constexpr int kNoQueue = 99;
/// Metres that the goods drawn in a customer's hands rise at most: with the hands, no higher than the customer. The
/// goods above are carried undrawn, so that a big order does not stand over the queue as a column that hides the
/// counter and the player; a table lays them all out.
constexpr float kDrawnHeight = 1.0f;

} // namespace

Customer::Customer()
{
    // Room for 50 goods up front, so that piling them up does not keep growing the list.
    _getItems.Reserve(50);
}

Animator& Customer::ThisAnimator() const
{
    return *_thisAnimator;
}

void Customer::Fields(FieldList& fields)
{
    Visitor::Fields(fields);
    fields("_thisAnimator", _thisAnimator);
    fields("movement", movement);
    fields("eatBalloon", eatBalloon);
    fields("navAgent", navAgent);
    fields("_itemParent", _itemParent);
}

void Customer::Awake()
{
    if (!_thisAnimator)
        _thisAnimator = Owner().GetInChildren<Animator>();
    if (!movement)
        movement = Owner().Get<CustomerMovement>();
    if (!navAgent)
        navAgent = Owner().Get<NavAgent>();
    // Without a carry point in the data, the goods are piled on the customer's own object.
    if (!_itemParent)
        _itemParent = &Owner();
    // Every balloon starts hidden.
    for (const Ref<Object>& balloon : eatBalloon)
        if (balloon)
        {
            balloon->SetActive(true);
            balloon->SetActive(false);
        }
}

void Customer::OnEnable()
{
    Ref<Counter> best;
    int shortest = kNoQueue;
    for (const Ref<Counter>& counter : Singletons::gameManager->Counters())
    {
        if (!counter)
            continue;
        // Done for closed counters too, so that no list keeps this customer from an earlier visit.
        // Only then are the lengths compared, and on a tie the earlier counter wins.
        counter->customerList.Remove(this);
        if (counter->Owner().IsActiveInScene() && counter->customerList.Count() < shortest)
        {
            best = counter;
            shortest = counter->customerList.Count();
        }
    }
    targetCounter = best;
    // With no open counter the target stays empty, and `CurrentPlace` of the movement reports -1.
    if (best)
    {
        if (!best->customerList.Contains(this))
            best->customerList.Add(this);
        customerIndex = best->customerList.IndexOf(this);
    }

    wavepointIndex = 0;
    if (movement)
    {
        movement->inPathEnd = false;
        movement->waitCounter = false;
    }
    // -1 marks a customer without a seat. The eating and no-seat balloons test `chairIndex` for
    // it, so a value from the last visit must not survive.
    tableIndex = -1;
    chairIndex = -1;
    foodOrder.Clear();
    foodPrice = 0;
    StartRoutine(kReposition, Reposition());
}

void Customer::OnDisable()
{
    if (targetCounter)
        targetCounter->customerList.Remove(this);
    // The pools may be gone already when the scene is taken down, hence the check. Goods still
    // held go back to the pool of their kind before the list forgets them.
    if (ObjectPoolManager* pools = Singletons::objectPoolManager.Get())
        for (const Ref<Item>& item : _getItems)
            if (item)
                pools->PushToPool(item->itemType, item->Owner());
    _getItems.Clear();
    StopRoutine(kReposition);
}

void Customer::ReturnToPool()
{
    Owner().SetActive(false);
}

int Customer::TableBonus()
{
    GameManager& game = *Singletons::gameManager;
    int active = 0;
    for (const Ref<Table>& table : game.Tables())
        if (table && table->Owner().IsActiveInScene())
            ++active;
    // Whole pairs of open tables beyond the first add to the order. With 1 extra per step, 2 or 3
    // tables give 0, 4 or 5 give 1, and 6 give 2. Below two tables the result is 0, where the
    // formula alone would turn negative.
    return active >= 2 ? game.CurStageData().coffeeOrderCountPerTable * (active / 2 - 1) : 0;
}

int Customer::TutorialCount(int count)
{
    // A large draw is redrawn rather than cut off, so a 5 becomes either 1 or 2.
    if (Singletons::gameManager->StageIndex() == 0 &&
        Singletons::guideManager->GuideIndex() <= kLastSmallOrderGuideStep && count >= kSmallOrderFrom)
        return VisitorOrder::RandomCount(1, 2);
    return count;
}

bool Customer::IsFoodServed() const
{
    if (!targetCounter)
        return false;
    // The machine has to be active as well as of the right kind, so nobody orders food that cannot
    // be made yet.
    for (const Ref<CoffeeMachine>& machine : Singletons::gameManager->CoffeeMachines())
        if (machine && machine->Owner().IsActiveInScene() && machine->IngredientType() == targetCounter->foodType)
            return true;
    return false;
}

void Customer::FoodOrderSet()
{
    // Makes the call harmless while an order is open; otherwise the price would be added a second
    // time.
    if (!foodOrder.IsEmpty())
        return;
    const Stage& stage = Singletons::gameManager->CurStageData();

    const StageItem& coffee = stage.customerCoffeeOrder;
    int bonus = TableBonus();
    int count = VisitorOrder::RandomCount(bonus + coffee.minCount, bonus + coffee.maxCount);
    if (!isVIP)
    {
        count = TutorialCount(count);
        foodOrder.Set(coffee.itemType, count);
        foodPrice = VisitorOrder::Add(foodPrice, VisitorOrder::Total(count, VisitorOrder::UnitPrice(coffee)));
    }
    else
    {
        // With a bonus of 1, a maximum of 3 and a draw of 3, a VIP wants 1 + 3 + 3 = 7. The
        // tutorial limit is applied to the sum, so it holds for VIPs too.
        count = TutorialCount(bonus + coffee.maxCount + count);
        foodOrder.Set(coffee.itemType, count);
        foodPrice = VisitorOrder::Add(foodPrice, VisitorOrder::VipPrice(coffee, count));
    }

    if (IsFoodServed())
    {
        const StageItem& food = stage.customerFoodOrder;
        bonus = TableBonus();
        count = VisitorOrder::RandomCount(bonus + food.minCount, bonus + food.maxCount);
        if (!isVIP)
        {
            count = TutorialCount(count);
            foodOrder.Set(food.itemType, count);
            foodPrice = VisitorOrder::Add(foodPrice, VisitorOrder::Total(count, VisitorOrder::UnitPrice(food)));
        }
        else
        {
            // A VIP's food is doubled twice, once in number and once in price: a draw of 3 orders
            // 6 and costs as much as 12. The 64-bit factor keeps that product from overflowing an
            // `int`.
            count = TutorialCount(count * 2);
            foodOrder.Set(food.itemType, count);
            foodPrice =
                VisitorOrder::Add(foodPrice, VisitorOrder::Total(int64_t{2} * count, VisitorOrder::UnitPrice(food)));
        }
    }

    FoodOrderUI();
}

void Customer::FoodOrderUI()
{
    OrderBalloonManager& balloons = *Singletons::orderBalloonManager;
    if (foodOrder.IsEmpty())
    {
        balloons.InActiveCustomerOrder();
        return;
    }
    OrderText::Build(_sb, foodOrder, Singletons::gameManager->StageIndex());
    balloons.SetCustomerOrder(Transform().Position(), _sb);
}

void Customer::ItemReposition()
{
    // Has to come first, as the loop below dereferences every item. It runs backwards so that a
    // removal does not skip a neighbour.
    for (int i = _getItems.Count() - 1; i >= 0; --i)
        if (!_getItems[i] || !_getItems[i]->Owner().IsActive())
            _getItems.RemoveAt(i);
    if (!_itemParent)
        return;
    float height = 0;
    for (const Ref<Item>& item : _getItems)
    {
        Object& object = item->Owner();
        object.SetParent(_itemParent, Keep::LocalPose);
        object.SetLocalPosition({0, height, 0});
        object.SetLocalRotation(kNoRotation);
        // The bottom item is drawn however tall it is. With items 0.4 high the tops lie at 0.4,
        // 0.8 and 1.2, so the third is carried unseen. Its height still counts for those above.
        item->SetDrawn(height == 0 || height + item->itemSizeY <= kDrawnHeight);
        height += item->itemSizeY;
    }
}

Routine Customer::Reposition()
{
    // Has no end of its own; `OnDisable` stops it.
    while (true)
    {
        co_await Yielders::WaitForSeconds(kRepositionSeconds);
        ItemReposition();
    }
}
