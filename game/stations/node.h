#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/station_data.h"

class CoffeeMachine;
class Counter;
class CreateArea;
class DriveCarCounter;
class PackageTable;
class UpgradeArea;

/// A spot on which a station is built and then raised grade by grade.
class Node : public Engine::Component
{
public:
    Engine::Transform& thisTransform() const { return Transform(); }

    /// Stores the grade and shows the station, its model and, when its gates allow, its upgrade pad.
    virtual void SetGrade(int newGrade);

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::Object> createObject;
    Engine::Ref<CreateArea> createArea;
    Engine::Ref<UpgradeArea> upgradeArea;
    /// The upgrade pad shows only past this progress step and from this tutorial step on; -1 always.
    int upgradeAreaActiveProgressIndex = -1;
    int upgradeAreaActiveGuideIndex = -1;
    /// -1 while not built.
    int grade = -1;
    /// The station stands from the start.
    bool isCreated = false;
    /// One model per grade.
    Engine::List<Engine::Ref<Engine::Object>> gradeObjects;
};

class CoffeeMachineNode : public Node
{
public:
    void SetGrade(int newGrade) override;
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<CoffeeMachine> coffeeMachine;
    Engine::Asset<CoffeeMachineData> coffeeMachineData;
};

class PackageTableNode : public Node
{
public:
    void SetGrade(int newGrade) override;
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<PackageTable> packageTable;
    Engine::Asset<PackageTableData> packageTableData;
};

class CounterNode : public Node
{
public:
    void SetGrade(int newGrade) override;
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Counter> counter;
    Engine::Asset<CounterData> counterData;
};

class DriveCarCounterNode : public Node
{
public:
    void SetGrade(int newGrade) override;
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<DriveCarCounter> driveCarCounter;
    Engine::Asset<DriveCarCounterData> driveCarCounterData;
};
