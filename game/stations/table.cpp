/*
 * Takes a table through its round: a meal is eaten and paid for, the table turns dirty, and
 * cleaning it gives the player cups. EatFood starts Eat, which notes the number of goods in
 * cupCount, pays into moneyArea, frees the seats and calls MakeDirty. An arriving player starts
 * CleaningTableCoroutine, which hands out cupCount cups and calls CleanUp. The garbage reference
 * marks a dirty table; MakeDirty sets it, CleanUp clears it, and both turn the chairs to match.
 */
#include "game/stations/table.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/garbage.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/transfer.h"

#include <algorithm>

namespace
{

constexpr Engine::RoutineName kEat = "Eat";
constexpr Engine::RoutineName kCleaningTableCoroutine = "CleaningTableCoroutine";
/// A good pays between this share of its price and the whole of it, as a tip would.
constexpr float kLeastTip = 0.5f;

/// What one eaten good of `order`'s kind pays, in bills before rounding.
float GoodPrice(const StageItem& order)
{
    GameManager& game = Transfer::Game();
    // The raise is added to the item's price before the factors apply: itemPrice 5, PriceUp 2,
    // boost 1.5 and PriceDouble 2 give 1.5 * 7 * 2 = 21.
    return game.PlayerPriceUpBoost() * static_cast<float>(Transfer::ThePlayer().PriceUp() + order.itemPrice) *
           game.PriceDouble();
}

} // namespace

void Chair::Fields(Engine::FieldList& fields)
{
    fields("chairObject", chairObject);
    fields("chairTargetTransform", chairTargetTransform);
    fields("chairTransform", chairTransform);
    fields("chairFirstRotate", chairFirstRotate);
}

// Only the set-up is listed. Dirt and cups are state of the running game and come back through
// SetGarbage and SetCupCount.
void Table::Fields(Engine::FieldList& fields)
{
    fields("moneyArea", moneyArea);
    fields("chairs", chairs);
    fields("_itemParent", _itemParent);
    fields("_itemGrid", _getItems.Grid());
    fields("itemType", itemType);
    fields("garbageType", garbageType);
    fields("isBarTable", isBarTable);
    fields("isSofaTable", isSofaTable);
}

void Table::Check() const
{
    Engine::Require(static_cast<bool>(_itemParent), "_itemParent", "a table needs the point where goods lie");
    // MakeDirty() draws a random entry from this list, so it must not be empty.
    Engine::Require(!garbageType.IsEmpty(), "garbageType", "a table needs at least one kind of garbage");
}

GarbageType Table::SavedGarbage() const
{
    const Garbage* lying = garbage.Get();
    return lying && cupCount > 0 ? lying->garbageType : GarbageType::Total;
}

int Table::SavedCupCount() const
{
    // CleanUp leaves cupCount at its old value, so the count means something only while garbage
    // lies on the table.
    return garbage && cupCount > 0 ? cupCount : 0;
}

void Table::EatFood()
{
    StartRoutine(kEat, Eat());
}

void Table::CleaningTable()
{
    // A second run would hand out every cup again.
    if (!IsRoutineRunning(kCleaningTableCoroutine))
        StartRoutine(kCleaningTableCoroutine, CleaningTableCoroutine());
}

void Table::ItemReposition()
{
    _getItems.Lay();
}

void Table::SetGarbage(GarbageType kind)
{
    MakeDirty(kind);
}

// Call this after SetGarbage when restoring. In the other order a positive count makes the table
// dirty with a random kind, and SetGarbage then changes nothing, because MakeDirty returns when
// garbage is already there.
void Table::SetCupCount(int count)
{
    cupCount = std::max(count, 0);
    if (cupCount > 0 && !garbage)
        MakeDirty();
    else if (cupCount == 0 && garbage)
        CleanUp();
}

void Table::MakeDirty()
{
    MakeDirty(garbageType[Engine::Random::Range(0, garbageType.Count())]);
}

void Table::MakeDirty(GarbageType kind)
{
    if (garbage)
        return;
    garbage = Transfer::Pools().PopFromPool(kind, _itemParent->Position()).Get<Garbage>();
    for (const Chair& chair : chairs)
    {
        if (!chair.chairTransform)
            continue;
        // A turn still running, such as the one back to rest from CleanUp, would work against the
        // new one.
        Engine::Tweens::Kill(*chair.chairTransform);
        const float askew = Engine::Random::Range(-kAskewDegrees, kAskewDegrees);
        // The angle is taken from the resting rotation, not the present one, so it does not add up
        // from meal to meal: a chair resting at 90 degrees with askew -30 turns to 60.
        Engine::Tweens::RotateLocal(*chair.chairTransform, chair.chairFirstRotate + Engine::Vec3(0, askew, 0),
                                    kChairSeconds);
    }
    Transfer::GuideStep(10);
}

void Table::CleanUp()
{
    if (!garbage)
        return;
    Garbage& lying = *garbage;
    Transfer::Pools().PushToPool(lying.garbageType, lying.Owner());
    garbage = nullptr;
    for (const Chair& chair : chairs)
        if (chair.chairTransform)
            Engine::Tweens::RotateLocal(*chair.chairTransform, chair.chairFirstRotate, kChairSeconds);
}

Engine::Routine Table::Eat()
{
    GameManager& game = Transfer::Game();
    // Counted now because the goods are gone from the stack before anyone cleans; each good
    // becomes one cup.
    cupCount = _getItems.Count();
    if (game.selectedTable == Engine::Ref<Table>(*this))
        game.selectedTable = nullptr;
    bool vip = false;
    for (const auto& customer : customerList)
        vip = vip || (customer && customer->isVIP);

    const Stage& stage = game.CurStageData();
    float price = GoodPrice(stage.customerCoffeeOrder);
    for (int i = _getItems.Count() - 1; i >= 0; --i)
    {
        const float rate = vip ? game.VipFoodEatTimeRate() : 1.0f;
        co_await Engine::Seconds(stage.teaTimePerATea * game.FoodEatSpeedBoost() * rate);
        // The stack may have changed during the wait, so the index is checked again and a good
        // that is gone is neither paid for nor hidden.
        if (!_getItems.Items().HasIndex(i))
            continue;
        Item* good = _getItems.Items()[i].Get();
        if (!good)
            continue;
        // Goods of neither order kind are paid at the price of the one before.
        if (good->itemType == stage.customerCoffeeOrder.itemType)
            price = GoodPrice(stage.customerCoffeeOrder);
        else if (good->itemType == stage.customerFoodOrder.itemType)
            price = GoodPrice(stage.customerFoodOrder);
        // Hidden but left in the stack, so the lower indices still to come stay right; the loop
        // after the meal gives the goods back to their pools.
        good->Owner().SetActive(false);
        MoneyArea& pile = *moneyArea;
        pile.Owner().SetActive(true);
        // Rounded up after the draw: a price of 5 draws from 2.5 to 5 and pays 3, 4 or 5 bills.
        pile.AddMoneyCount(MyMath::Math::CeilToInt(price * Engine::Random::Range(kLeastTip, 1.0f)));
    }

    while (!_getItems.IsEmpty())
        if (Item* good = _getItems.TakeTop())
            Transfer::GiveBack(*good);
    for (Chair& chair : chairs)
    {
        chair.isCustomer = false;
        if (chair.chairObject)
            chair.chairObject->SetActive(true);
    }
    for (const auto& seated : customerList)
    {
        Customer* customer = seated.Get();
        if (!customer)
            continue;
        customer->wavepointIndex = 0;
        customer->tableIndex = -1;
        customer->chairIndex = -1;
        customer->movement->Exit();
    }
    customerList.Clear();
    MakeDirty();
}

void Table::OnPlayerArrived()
{
    CleaningTable();
}

void Table::OnPlayerLeft()
{
    // A cleaning run that has begun hands out the rest of its cups after the player has gone, and holds the table
    // until it ends, so that no worker takes those cups a second time.
    if (!IsRoutineRunning(kCleaningTableCoroutine))
        playerCleanEnter = false;
}

Engine::Routine Table::CleaningTableCoroutine()
{
    if (workerCleanEnter)
        co_return;
    playerCleanEnter = true;
    Player& player = Transfer::ThePlayer();
    auto& carried = player.GetItems();
    // Only the bottom item is compared; a player with empty hands passes.
    if (!carried.IsEmpty() && carried[0]->itemType != itemType)
        co_return;
    if (Transfer::GuideStep(11))
        Transfer::Analytics().TrashPickUp();
    if (cupCount == 0)
        CleanUp();

    // Every cup is handed over, whatever the player's capacity.
    const int cups = cupCount;
    int current = cups;
    TransferPace pace{Transfer::WaitTime(cups)};
    // Cups join the carried items only on landing, so the height is tallied here for those still
    // in the air. With 1.0 carried and cups 0.2 high, they aim at 1.0, 1.2, 1.4 and so on.
    float carriedHeight = Transfer::Height(carried);
    for (int left = cups; left > 0;)
    {
        Transfer::Click(cups, current);
        Item& cup = Transfer::Take(ItemType::EmptyCup);
        cup.Owner().SetParent(nullptr, Engine::Keep::WorldPose);
        cup.Owner().SetPosition(_itemParent->Position());
        cup.Owner().SetLocalScale(Engine::kOne);
        const Engine::Ref<Item> flying = cup;
        cup.Parabola(player.ItemParent().Position() + Engine::kUp * carriedHeight, Item::kFlightSeconds,
                     Item::kArcHeight, [flying] {
                         Transfer::ThePlayer().GetItem(*flying, 0);
                         Transfer::Game().ItemChange.Raise();
                     });
        carriedHeight += cup.itemSizeY;
        --current;
        --left;
        Transfer::Game().ItemCountInit();
        // The garbage goes as the last cup takes off, not when it lands; the run then waits one
        // more interval before it lets go of the table.
        if (left == 0)
            CleanUp();
        while (pace.Holds())
            co_await Engine::NextFrame();
    }
    playerCleanEnter = false;
}

void Table::OnDisable()
{
    // A cleaning run cut off before its last line would leave this set.
    playerCleanEnter = false;
    workerTarget = nullptr;
    workerCleanEnter = false;
    _getItems.Clear();
}
