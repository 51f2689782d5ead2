/*
 * Sells goods from one stack to the first customer in the queue, launching them one by one in
 * flights that land after the loop has moved on. The base starter leads to `FoodSell`, which takes
 * an item off the stack and the order at launch; its landing then refreshes the balloon text or,
 * for the last item, starts the payment. Payment is a routine of its own, so stepping off ends the
 * launching but not a payment under way. `isPlayerEnter` tells the payment whether to start the
 * sale anew.
 */
#include "game/stations/show_case.h"

#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "game/characters/customer.h"
#include "game/core/sound_manager.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/transfer.h"

#include <fmt/format.h>

#include <iterator>

namespace
{

constexpr Engine::RoutineName kReposition = "Reposition";
constexpr Engine::RoutineName kFoodSell = "FoodSell";
constexpr Engine::RoutineName kGetFoodPrice = "GetFoodPrice";
constexpr float kAfterPaySeconds = 0.1f;
constexpr size_t kOrderTextRoom = 128;
constexpr int kSellStep = 9;

/// The case's balloon names each kind by its own number, on every stage, empty cups included.
void PlainOrderText(std::string& text, const CostMap& order)
{
    // One line per kind: 2 of kind 0 and 1 of kind 3 give "<sprite=0> 2", a line break, then
    // "<sprite=3> 1".
    text.clear();
    for (const auto& [kind, count] : order)
        fmt::format_to(std::back_inserter(text), "<sprite={}> {}\n", static_cast<int>(kind), count);
    // The last line break goes; `pop_back` on an empty string is undefined, hence the check.
    if (!text.empty())
        text.pop_back();
}

} // namespace

ShowCase::ShowCase() : _items(ItemStack::kRoom)
{
    _sb.reserve(kOrderTextRoom);
}

void ShowCase::Fields(Engine::FieldList& fields)
{
    fields("moneyArea", moneyArea);
    fields("itemType", itemType);
    fields("_itemParent", _itemParent);
}

void ShowCase::Check() const
{
    Engine::Require(static_cast<bool>(_itemParent), "_itemParent", "a showcase needs its stack");
}

// Adds to what the stack already holds: a count of 3 on a stack of 2 leaves 5. Zero or less adds
// nothing and still lays the stack.
void ShowCase::SetItemCount(int count)
{
    Engine::Object& root = *_itemParent;
    for (int i = 0; i < count; ++i)
    {
        Item& item = Transfer::Take(itemType);
        // The case keeps the scale the goods come with.
        item.Owner().SetParent(root, Engine::Keep::WorldPose);
        _items.Add(item);
    }
    ItemReposition();
}

void ShowCase::ItemReposition()
{
    _items.Lay();
}

void ShowCase::OnEnable()
{
    StartRoutine(kReposition, Transfer::Restacking([this] { ItemReposition(); }));
    Transfer::Sound().PlayBGM();
}

void ShowCase::OnDisable()
{
    isPlayerEnter = false;
    StopRoutine(kReposition);
    _items.Clear();
}

void ShowCase::OnTriggerEnter(Engine::Object& other)
{
    if (Transfer::Admits(other))
        isPlayerEnter = true;
    PlayerSpot::OnTriggerEnter(other);
}

void ShowCase::OnPlayerArrived()
{
    if (!_items.IsEmpty())
        StartRoutine(kFoodSell, FoodSell());
}

void ShowCase::OnPlayerLeft()
{
    isPlayerEnter = false;
    StopRoutine(kFoodSell);
}

// A head whose order has run empty does not count as ordering, so a sale started again after
// payment waits until index 0 has an open order and the balloon is up.
bool ShowCase::HeadIsOrdering() const
{
    if (customerList.IsEmpty())
        return false;
    const Customer* head = customerList[0].Get();
    return head && !head->foodOrder.IsEmpty() && Transfer::Balloons().IsActiveCustomerOrderBalloon();
}

Engine::Routine ShowCase::FoodSell()
{
    if (!HeadIsOrdering())
        co_await Engine::Until([this] { return HeadIsOrdering(); });
    Transfer::GuideStep(kSellStep);

    Customer& customer = *customerList[0];
    const int remaining = Transfer::OrderTotal(customer.foodOrder);
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(remaining)};
    float height = Transfer::Height(customer.GetItems());
    for (;;)
    {
        // Stack and order are read afresh each round, as both can change while the pace waits. The
        // sale ends on an empty stack, a finished order or a top item of a kind the order no
        // longer wants.
        _items.TrimTop();
        if (_items.IsEmpty() || customer.foodOrder.Get(_items.Top().itemType) <= 0)
            co_return;
        Item& item = *_items.TakeTop();
        Transfer::Click(remaining, current);
        Transfer::TakeFromOrder(customer.foodOrder, item.itemType);
        Engine::Object& object = item.Owner();
        object.SetRotation(Engine::kNoRotation);
        object.SetParent(nullptr, Engine::Keep::WorldPose);
        Engine::Tweens::Kill(object);
        const Engine::Ref<ShowCase> showCase = *this;
        const Engine::Ref<Customer> buyer = customer;
        const Engine::Ref<Item> flying = item;
        item.Parabola(customer.ItemParent().Position() + Engine::kUp * height, Item::kFlightSeconds, Item::kArcHeight,
                      [showCase, buyer, flying, snapshot = customer.foodOrder] {
                          showCase->SaleLanding(*buyer, *flying, snapshot);
                      });
        ItemReposition();
        // The next flight aims above the goods launched so far, landed or not.
        height += item.itemSizeY;
        --current;
        while (pace.Holds())
            co_await Engine::NextFrame();
    }
}

void ShowCase::SaleLanding(Customer& customer, Item& item, const CostMap& order)
{
    if (order.IsEmpty())
        StartRoutine(kGetFoodPrice, GetFoodPrice(customer));
    else
    {
        PlainOrderText(_sb, order);
        Transfer::Balloons().SetCustomerOrderText(_sb);
    }
    // The case hands its goods over at the scale they have.
    Transfer::HandToCustomer(customer, item, true);
}

// The customer comes as a `Ref` by value because the routine outlives the landing that starts it;
// the copy lives in the coroutine's frame.
Engine::Routine ShowCase::GetFoodPrice(Engine::Ref<Customer> customer)
{
    Transfer::Balloons().InActiveCustomerOrder();
    if (isPlayerEnter)
        StartTriggerEnter();
    MoneyArea& pile = *moneyArea;
    pile.Owner().SetActive(true);
    pile.AddMoneyCount(customer->foodPrice);
    co_await Engine::Seconds(kAfterPaySeconds);
    if (auto agent = customer->Owner().Get<Engine::NavAgent>())
        agent->SetEnabled(true);
    customer->movement->ChairCheck();
}
