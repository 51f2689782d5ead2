#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/station_data.h"

class CoffeeMachine;
class Counter;
class CreateArea;
class DriveCarCounter;
class PackageTable;
class UpgradeArea;

/// A spot on which a station is built and then raised grade by grade. It starts every activation unbuilt; the saved
/// grade, or the build spot, then puts the station up.
class Node : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }
    /// The node's position plus `positionOffset`.
    Engine::Vec3 GetBuildPosition() const;
    /// Puts the station up at `grade`, with its model and, when its gates allow, its upgrade pad. Nothing below 0
    /// but storing it. The plain node has no station and only stores it.
    virtual void SetGrade(int newGrade);

    Engine::Vec3 positionOffset{0, 0, 0};
    /// The built station, shown once built.
    Engine::Ref<Engine::Object> createObject;
    Engine::Ref<CreateArea> createArea;
    /// May be absent.
    Engine::Ref<UpgradeArea> upgradeArea;
    /// The upgrade pad shows only once the stage's progress step is above this one; -1 always.
    int upgradeAreaActiveProgressIndex = -1;
    /// The upgrade pad shows only from this tutorial step on; -1 always.
    int upgradeAreaActiveGuideIndex = -1;
    /// -1 while not built.
    int grade = -1;
    /// Set once the station stands.
    bool isCreated = false;
    /// One model per grade; a grade beyond them shows the last.
    Engine::List<Engine::Ref<Engine::Object>> gradeObjects;

protected:
    void OnEnable() override;

    /// The record of the kind's station; null for the plain node or a node without one.
    virtual const StationData* Record() const { return nullptr; }
    /// Gives the station its level, and whatever else a grade switches on it.
    virtual void ApplyLevel(int /*level*/) {}
    /// The shared part of a kind's `SetGrade`.
    void ShowGrade(int newGrade);
};

class CoffeeMachineNode : public Node
{
public:
    void Fields(Engine::FieldList& fields) override;
    void SetGrade(int newGrade) override { ShowGrade(newGrade); }

    Engine::Ref<CoffeeMachine> coffeeMachine;
    Engine::Asset<CoffeeMachineData> coffeeMachineData;

protected:
    void OnEnable() override;
    const StationData* Record() const override { return coffeeMachineData.Get(); }
    void ApplyLevel(int level) override;
};

class PackageTableNode : public Node
{
public:
    void Fields(Engine::FieldList& fields) override;
    void SetGrade(int newGrade) override { ShowGrade(newGrade); }

    Engine::Ref<PackageTable> packageTable;
    Engine::Asset<PackageTableData> packageTableData;

protected:
    void OnEnable() override;
    const StationData* Record() const override { return packageTableData.Get(); }
    void ApplyLevel(int level) override;
};

class CounterNode : public Node
{
public:
    void Fields(Engine::FieldList& fields) override;
    void SetGrade(int newGrade) override { ShowGrade(newGrade); }

    Engine::Ref<Counter> counter;
    Engine::Asset<CounterData> counterData;

protected:
    void OnEnable() override;
    const StationData* Record() const override { return counterData.Get(); }
    void ApplyLevel(int level) override;
};

class DriveCarCounterNode : public Node
{
public:
    void Fields(Engine::FieldList& fields) override;
    void SetGrade(int newGrade) override { ShowGrade(newGrade); }

    Engine::Ref<DriveCarCounter> driveCarCounter;
    Engine::Asset<DriveCarCounterData> driveCarCounterData;

protected:
    void OnEnable() override;
    const StationData* Record() const override { return driveCarCounterData.Get(); }
    void ApplyLevel(int level) override;
};
