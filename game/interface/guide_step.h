#pragma once

/// The first cafe's tutorial steps, by the number that the saved game keeps. Each names the action that ends it.
enum class GuideStep
{
    PickUpMoney = 0,
    CreateDoor = 1,
    CreateTable = 2,
    CreateCoffeeMachine = 3,
    CreateCounter = 4,
    FirstCustomer = 5,
    CustomerAtCounter = 6,
    PickUpCoffee = 7,
    PutCoffeeOnCounter = 8,
    SellCoffee = 9,
    TableDirty = 10,
    CleanTable = 11,
    ThrowEmptyCups = 12,
    HireCashier = 13,
    CreateSecondTable = 14,
    OpenHROffice = 15,
    OpenUpgradeOffice = 16,
    CreateDriveThru = 17,
    CreatePackageTable = 18,
    PickUpCoffeeForPackages = 19,
    PutCoffeeOnPackageTable = 20,
    PackageMade = 21,
    PickUpPackages = 22,
    PutPackagesOnDriveThru = 23,
    SellPackages = 24,
};

/// Whether the first cafe's tutorial stands at `step`; the other cafes have none.
bool IsGuideAt(GuideStep step);
