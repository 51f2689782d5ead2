#pragma once

#include "game/core/singleton.h"

/// The tutorial's funnel events.
class AnalyticsManager : public Singleton<AnalyticsManager>
{
public:
    void PickMoney();
    void CreateDoor();
    void CreateTable();
    void CreateCoffeeMachine();
    void CreateCounter();
    void TrashPickUp();
    void HireCounter();
    void CreateTable2();
    void CreateHROffice();
    void CreatePlayerOffice();
    void CreateDriveThru();
    void CreatePackageTable();
    /// Each once per installation.
    void CreateTable3();
    void CreateTable5();
    /// Stage `stage` was offered.
    void OpenStage(int stage);

protected:
    void Awake() override;
};
