// Placeholder bodies so that every folder links; each is replaced by the station's own file.
#include "engine/assets/fields.h"
#include "game/stations/area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/floor_lock.h"
#include "game/stations/garbage.h"
#include "game/stations/goods_table.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

// With this body the callback is dropped, so work hung on a landing, such as
// `ShowCase::SaleLanding` or the stack's growth in `Stocking::Run`, does not happen.
void Item::Parabola(Engine::Vec3 /*target*/, float /*time*/, float /*height*/, Del /*callback*/) {}
void Item::Fields(Engine::FieldList& /*fields*/) {}

void Area::Fields(Engine::FieldList& /*fields*/) {}
void Area::Awake() {}
void Area::OnEnable() {}

// Stores the grade as given, with no range check. The node kinds below all end up here.
void Node::SetGrade(int newGrade)
{
    grade = newGrade;
}
void Node::Fields(Engine::FieldList& /*fields*/) {}
void CoffeeMachineNode::SetGrade(int newGrade)
{
    // The qualified name matters: a plain `SetGrade` would find this same method and recurse
    // without end.
    Node::SetGrade(newGrade);
}
void CoffeeMachineNode::Fields(Engine::FieldList& fields)
{
    // Passing the list on lets a field added to `Node::Fields` reach this kind of node too.
    Node::Fields(fields);
}
void PackageTableNode::SetGrade(int newGrade)
{
    Node::SetGrade(newGrade);
}
void PackageTableNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
}
void CounterNode::SetGrade(int newGrade)
{
    Node::SetGrade(newGrade);
}
void CounterNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
}
void DriveCarCounterNode::SetGrade(int newGrade)
{
    Node::SetGrade(newGrade);
}
void DriveCarCounterNode::Fields(Engine::FieldList& fields)
{
    Node::Fields(fields);
}

// Hands out a mutable reference from a const method and dereferences the field unchecked, so the
// field must be set before the call.
Engine::Transform& CoffeeMachine::CoffeeTransform() const
{
    return *_coffeeTransform;
}
void CoffeeMachine::ItemReposition() {}
void CoffeeMachine::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}

void PackageTable::ItemReposition() {}
int PackageTable::MaxIngredientValue() const
{
    return 0;
}
void PackageTable::IngredientReposition() {}
void PackageTable::Fields(Engine::FieldList& fields)
{
    // Goes through `Area`, so fields listed there apply to the package table as well.
    Area::Fields(fields);
}

Engine::Transform& Counter::CoffeeParent() const
{
    return *_coffeeParent;
}
Engine::Transform& Counter::FoodParent() const
{
    return *_foodParent;
}
int Counter::MaxItemValue() const
{
    return 0;
}
void Counter::ItemReposition() {}
void Counter::Fields(Engine::FieldList& /*fields*/) {}

Engine::Transform& DriveCarCounter::ItemParent() const
{
    return *_itemParent;
}
// A limit of 0 leaves no room: given to `Stocking::Run` as `most`, it ends the loop before the
// first item, since a count of 0 is not below 0.
int DriveCarCounter::MaxItemValue() const
{
    return 0;
}
void DriveCarCounter::ItemReposition() {}
void DriveCarCounter::Fields(Engine::FieldList& /*fields*/) {}

void Chair::Fields(Engine::FieldList& /*fields*/) {}
Engine::Transform& Table::ItemParent() const
{
    return *_itemParent;
}
void Table::ItemReposition() {}
void Table::EatFood() {}
void Table::Fields(Engine::FieldList& /*fields*/) {}

void Garbage::Fields(Engine::FieldList& /*fields*/) {}

Engine::Transform& GoodsTable::CustomerTargtet() const
{
    return *_customerTarget;
}
void GoodsTable::PickupGoods(Customer& /*customer*/) {}
void GoodsTable::Fields(Engine::FieldList& /*fields*/) {}

Engine::Transform& TrashBox::ItemParent() const
{
    return *_itemParent;
}
void TrashBox::Fields(Engine::FieldList& /*fields*/) {}

// `ShowCase::GetFoodPrice` hands the price of a finished order to this call, after it has made the
// pile active.
void MoneyArea::AddMoneyCount(int /*count*/) {}
void MoneyArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}

void FloorLock::OpenFloor(bool /*isCreate*/) {}
void FloorLock::Lock() {}

void CoffeeMachine::SetCount(int /*count*/) {}
void PackageTable::SetIngredientCount(int /*count*/) {}
void PackageTable::SetItemCount(int /*count*/) {}
void Counter::SetItemCount(int /*count*/) {}
void Counter::SetFoodCount(int /*count*/) {}
void DriveCarCounter::SetItemCount(int /*count*/) {}
void MoneyArea::SetMoneyCount(int /*count*/) {}
// Counts the entries in the pile's own list, so the result follows `_items` and not a number
// passed to `SetMoneyCount`.
int MoneyArea::SavedMoneyCount() const
{
    return _items.Count();
}
void Table::SetGarbage(GarbageType /*kind*/) {}
// Replaces the number rather than adding to it, and creates no cup items.
void Table::SetCupCount(int count)
{
    cupCount = count;
}

void OrderBalloonManager::ChangeSpriteAsset(int /*stageIndex*/) {}
void OrderBalloonManager::SetCustomerOrder(Engine::Vec3 /*position*/, std::string_view /*text*/) {}
// The view points into the caller's buffer. `ShowCase` passes `_sb`, which it rewrites at the next
// landing, so a body that keeps the text beyond the call has to copy it.
void OrderBalloonManager::SetCustomerOrderText(std::string_view /*text*/) {}
void OrderBalloonManager::ActiveCustomerOrder() {}
void OrderBalloonManager::InActiveCustomerOrder() {}
// `ShowCase::HeadIsOrdering` needs true from this. While it is false, `FoodSell` stays in its wait
// and launches nothing, until the player steps off and the routine is stopped.
bool OrderBalloonManager::IsActiveCustomerOrderBalloon() const
{
    return false;
}
void OrderBalloonManager::ActiveNoSeatBalloon(Engine::Vec3 /*position*/, Engine::Vec3 /*angle*/) {}
void OrderBalloonManager::InActiveNoSeatBalloon() {}
void OrderBalloonManager::SetCarOrder(Engine::Vec3 /*position*/, std::string_view /*text*/) {}
void OrderBalloonManager::SetCarOrderText(std::string_view /*text*/) {}
void OrderBalloonManager::ActiveCarOrder() {}
void OrderBalloonManager::InActiveCarOrder() {}
bool OrderBalloonManager::IsActiveCarOrderBalloon() const
{
    return false;
}
