#pragma once

#include "engine/core/ref.h"

class CoffeeMachineNode;
class CounterNode;
class DriveCarCounterNode;
class Node;
class PackageTableNode;
struct StationData;

/// The station node that a pad builds or raises, by its kind. The build spot and the upgrade pad both hold one.
struct StationSpot
{
    enum Kind
    {
        kCoffeeMachine,
        kPackageTable,
        kCounter,
        kDriveCarCounter,
    };

    /// Takes `node` as whichever of the four kinds it is.
    void Take(Node& node);
    /// The node, or null before `Take`.
    Node* Typed() const;
    /// The node's station record, or null.
    const StationData* Data() const;
    /// Whether the node names no station of its kind.
    bool IsStationMissing() const;
    void SetStationLevel(int level) const;

    Engine::Ref<CoffeeMachineNode> coffeeMachineNode;
    Engine::Ref<PackageTableNode> packageTableNode;
    Engine::Ref<CounterNode> counterNode;
    Engine::Ref<DriveCarCounterNode> driveCarCounterNode;
    Kind kind = kCoffeeMachine;
};
