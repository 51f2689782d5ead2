// The funnel events reach the framework's analytics once that is in place; until then they are dropped.
#include "game/core/analytics_manager.h"

#include "game/core/singletons.h"

void AnalyticsManager::Awake()
{
    Singletons::analyticsManager = Instance();
}

void AnalyticsManager::PickMoney() {}
void AnalyticsManager::CreateDoor() {}
void AnalyticsManager::CreateTable() {}
void AnalyticsManager::CreateCoffeeMachine() {}
void AnalyticsManager::CreateCounter() {}
void AnalyticsManager::TrashPickUp() {}
void AnalyticsManager::HireCounter() {}
void AnalyticsManager::CreateTable2() {}
void AnalyticsManager::CreateHROffice() {}
void AnalyticsManager::CreatePlayerOffice() {}
void AnalyticsManager::CreateDriveThru() {}
void AnalyticsManager::CreatePackageTable() {}
void AnalyticsManager::CreateTable3() {}
void AnalyticsManager::CreateTable5() {}
void AnalyticsManager::OpenStage(int /*stage*/) {}
