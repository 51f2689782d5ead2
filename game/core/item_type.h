#pragma once

/// The kinds of goods that are carried, stacked and sold. `Total` also stands for no kind. The numbers are saved
/// and pick the icons, so they never change.
enum class ItemType
{
    Money = 0,
    Coffee = 1,
    CoffeePackage = 2,
    EmptyCup = 3,
    Coffee2 = 4,
    CoffeePackage2 = 5,
    Coffee3 = 6,
    CoffeePackage3 = 7,
    Coffee4 = 8,
    CoffeePackage4 = 9,
    Doughnut = 10,
    McMorning = 11,
    Total = 12,
};

/// The kinds of rubbish a meal leaves on a table; `Total` is a clean table.
enum class GarbageType
{
    Garbage01 = 0,
    Garbage02 = 1,
    Garbage03 = 2,
    Total = 3,
};
