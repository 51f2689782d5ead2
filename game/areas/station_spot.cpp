/*
 * Sorts a station node into one of four typed references and answers the pads' questions through
 * whichever is set. Take has to run first: before it, Typed and Data give null, IsStationMissing
 * gives false and SetStationLevel does nothing. The methods test the references in the same order
 * in which Take picks the kind.
 */
#include "game/areas/station_spot.h"

#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/node.h"
#include "game/stations/package_table.h"

void StationSpot::Take(Node& node)
{
    // A cast yields null unless the node is of that type, so a second call also clears what an
    // earlier one set.
    coffeeMachineNode = dynamic_cast<CoffeeMachineNode*>(&node);
    packageTableNode = dynamic_cast<PackageTableNode*>(&node);
    counterNode = dynamic_cast<CounterNode*>(&node);
    driveCarCounterNode = dynamic_cast<DriveCarCounterNode*>(&node);
    kind = coffeeMachineNode  ? kCoffeeMachine
           : packageTableNode ? kPackageTable
           : counterNode      ? kCounter
                              : kDriveCarCounter;
}

Node* StationSpot::Typed() const
{
    if (coffeeMachineNode)
        return coffeeMachineNode.Get();
    if (packageTableNode)
        return packageTableNode.Get();
    if (counterNode)
        return counterNode.Get();
    return driveCarCounterNode.Get();
}

const StationData* StationSpot::Data() const
{
    if (coffeeMachineNode)
        return coffeeMachineNode->coffeeMachineData.Get();
    if (packageTableNode)
        return packageTableNode->packageTableData.Get();
    if (counterNode)
        return counterNode->counterData.Get();
    if (driveCarCounterNode)
        return driveCarCounterNode->driveCarCounterData.Get();
    return nullptr;
}

bool StationSpot::IsStationMissing() const
{
    if (coffeeMachineNode)
        return !coffeeMachineNode->coffeeMachine;
    if (packageTableNode)
        return !packageTableNode->packageTable;
    if (counterNode)
        return !counterNode->counter;
    if (driveCarCounterNode)
        return !driveCarCounterNode->driveCarCounter;
    // Without a node nothing counts as missing, so UpgradeArea::Update does not send such a pad
    // away.
    return false;
}

void StationSpot::SetStationLevel(int level) const
{
    // A node whose station is not set matches no branch, and the level is dropped.
    if (coffeeMachineNode && coffeeMachineNode->coffeeMachine)
        coffeeMachineNode->coffeeMachine->SetLevel(level);
    else if (packageTableNode && packageTableNode->packageTable)
        packageTableNode->packageTable->SetLevel(level);
    else if (counterNode && counterNode->counter)
        counterNode->counter->SetLevel(level);
    else if (driveCarCounterNode && driveCarCounterNode->driveCarCounter)
        driveCarCounterNode->driveCarCounter->SetLevel(level);
}
