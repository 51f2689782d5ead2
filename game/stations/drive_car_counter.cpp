#include "game/stations/drive_car_counter.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/stations/money_area.h"

DriveCarCounter::DriveCarCounter() = default;

void DriveCarCounter::Fields(Engine::FieldList& fields)
{
    fields("itemType", itemType);
    fields("_itemParent", _itemParent);
    fields("moneyArea", moneyArea);
    fields("workerObject", workerObject);
    fields("sellBoardAnimator", sellBoardAnimator);
    fields("_maxItemValue", _maxItemValue);
}

void DriveCarCounter::SetItemCount(int count)
{
    _items.Restore(itemType, *_itemParent, count);
}

void DriveCarCounter::ItemReposition()
{
    _items.LayColumn();
}
