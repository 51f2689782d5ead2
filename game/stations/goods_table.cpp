/*
 * Serves goods to customers and turns each one into money on the table's pile. PickupGoods starts
 * a separate routine per customer, which draws a count, launches items at a set pace and keeps its
 * running height and count in local variables, so that several customers can be served side by
 * side. Each item's landing callback hands it over and pays for it.
 */
#include "game/stations/goods_table.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/characters/customer.h"
#include "game/characters/visitor.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/transfer.h"

namespace
{

/// The guide's steps at which a goods table's first customer moves it on.
constexpr int kFirstGuideStep = 7;
constexpr int kSecondGuideStep = 19;

} // namespace

void GoodsTable::Fields(Engine::FieldList& fields)
{
    fields("goods", goods);
    fields("moneyArea", moneyArea);
    fields("_customerTargtet", _customerTargtet);
    fields("_itemParent", _itemParent);
}

void GoodsTable::Check() const
{
    Engine::Require(static_cast<bool>(_customerTargtet), "_customerTargtet", "a goods table needs its customer spot");
    Engine::Require(static_cast<bool>(_itemParent), "_itemParent",
                    "a goods table needs the point its goods leave from");
    Engine::Require(static_cast<bool>(moneyArea), "moneyArea", "a goods table needs its pile");
    Engine::Require(goods.minCount >= 0 && goods.minCount <= goods.maxCount, "goods",
                    "the count's bounds must be 0 or more and in order");
}

int GoodsTable::DrawCount() const
{
    // The same extra that makes the customers' own orders grow with the dining room.
    const int extra = Customer::TableBonus();
    // The bonus shifts both bounds alike: with a count of 1 to 3 and a bonus of 2, the call gets 3
    // and 6.
    return Engine::Random::Range(extra + goods.minCount, extra + goods.maxCount + 1);
}

int GoodsTable::ItemPrice() const
{
    return VisitorOrder::UnitPrice(goods);
}

void GoodsTable::PickupGoods(Customer& customer)
{
    StartRoutine(PickupGoodsCoroutine(customer));
}

Engine::Routine GoodsTable::PickupGoodsCoroutine(Engine::Ref<Customer> customer)
{
    // The second step is tried only when the first call returns false.
    if (!Transfer::GuideStep(kFirstGuideStep))
        Transfer::GuideStep(kSecondGuideStep);
    int count = DrawCount();
    TransferPace pace{Transfer::WaitTime(count)};
    // Starts at the top of what the customer already carries and grows with each launch, since
    // goods still in the air are not yet on that stack.
    float height = Transfer::Height(customer->GetItems());
    const Engine::Ref<GoodsTable> table = *this;
    // The customer is tested again after each wait, as it may be gone by then; the goods not yet
    // launched are then never taken from the pool.
    while (count > 0 && customer)
    {
        Item& item = Transfer::Take(goods.itemType);
        Engine::Object& object = item.Owner();
        object.SetParent(nullptr, Engine::Keep::WorldPose);
        object.SetPosition(_itemParent->Position());
        object.SetActive(true);
        HapticTap::Light();
        const Engine::Ref<Item> flying = item;
        item.Parabola(customer->ItemParent().Position() + Engine::kUp * height, Item::kFlightSeconds, Item::kArcHeight,
                      [table, customer, flying] {
                          if (table && customer)
                              table->GoodsLanding(*customer, *flying);
                      });
        while (pace.Holds())
            co_await Engine::NextFrame();
        height += item.itemSizeY;
        --count;
    }
}

void GoodsTable::GoodsLanding(Customer& customer, Item& item)
{
    Transfer::HandToCustomer(customer, item);
    MoneyArea& pile = *moneyArea;
    // The pile's bills are laid by a routine that its OnEnable starts, so it has to be active to
    // show the payment.
    pile.Owner().SetActive(true);
    pile.AddMoneyCount(ItemPrice());
}
