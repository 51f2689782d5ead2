#pragma once

#include "game/core/singleton.h"

#include <string>

/// The tutorial's funnel events, and the approach of the next cafe.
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
    /// The cafe of index `stage` comes near: sent under its number counted from 1.
    void OpenStage(int stage);

protected:
    void Awake() override;

private:
    std::string _sb;
};
