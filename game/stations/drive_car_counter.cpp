#include "game/stations/drive_car_counter.h"

#include "engine/assets/fields.h"

// The drive-through sells nothing yet: these keep its place in the scene and its lists for the cars and the staff.

Engine::Transform& DriveCarCounter::ItemParent() const
{
    return *_itemParent;
}
int DriveCarCounter::MaxItemValue() const
{
    return 0;
}
void DriveCarCounter::ItemReposition() {}
void DriveCarCounter::Fields(Engine::FieldList& /*fields*/) {}
void DriveCarCounter::SetItemCount(int /*count*/) {}
