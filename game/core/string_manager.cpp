/*
 * Filters text keys through a fixed list, so that a label is bound to a known key or to an empty
 * one. The list is searched from front to back, so its alphabetical order is only for the reader.
 * The array's length is written out: a new key must raise it, or the code does not compile, and a
 * removed key must lower it, or an empty entry is left at the end.
 */
#include "game/core/string_manager.h"

#include "game/core/singletons.h"

#include <algorithm>
#include <array>

namespace
{

/// Every key that the interface may show; anything else shows as nothing.
constexpr std::array<std::string_view, 80> kKeys = {
    "Boost",
    "Boost_Capacity",
    "Boost_Eat_Speed",
    "Boost_PriceUp",
    "Boost_Speed",
    "Boost_Timer",
    "Boost_Worker_Capacity",
    "Boost_Worker_Speed",
    "Cafe_Name0",
    "Cafe_Name1",
    "Cafe_Name2",
    "Cafe_Name3",
    "Capacity",
    "Capacity_Up",
    "Christmas_Desc",
    "Christmas_Title",
    "Claim",
    "Clean_Table",
    "Create_Coffee_Machine",
    "Create_Counter",
    "Create_Door",
    "Create_DriveThru",
    "Create_PackageTable",
    "Create_Table",
    "Current_Location",
    "Employ",
    "Enter",
    "Follow_Us",
    "Free",
    "Fully_Upgraded",
    "Get",
    "Haptic",
    "Hire_Cashier",
    "Income",
    "LANGUAGE_de",
    "LANGUAGE_en",
    "LANGUAGE_fr",
    "LANGUAGE_ja",
    "LANGUAGE_ko",
    "LANGUAGE_po",
    "LANGUAGE_zh_trad",
    "Lock",
    "Map",
    "Max",
    "Money_Pocket",
    "Move_Speed",
    "New_Cafe_Desc",
    "Off",
    "Offline",
    "Offline_Desc",
    "On",
    "Open",
    "Open_HROffice",
    "Open_UpgradeOffice",
    "PickUp_Coffee",
    "PickUp_CoffeePackage",
    "PickUp_Money",
    "Place",
    "Player",
    "Player_Upgrades",
    "PriceUp",
    "Put_It_Counter",
    "Put_It_PackageTable",
    "SETTING_HAPTIC",
    "SETTING_OFF",
    "SETTING_ON",
    "SETTING_SOUND",
    "SETTING_TITLE",
    "Sell_Coffee",
    "Setting",
    "Sound",
    "Speed_Up",
    "Staff",
    "Staff_Upgrades",
    "Stage",
    "Stage_List",
    "Throw_EmptyCup",
    "Welcome_Back",
    "World_Map_Desc",
    "World_Map_Title",
};

} // namespace

// Works without an instance, so it can be called before Awake. The returned view points at the
// caller's text, not at the list, so that text must outlive it.
std::string_view StringManager::ChangeKey(std::string_view id)
{
    // The match is exact and minds case: "Max" comes back as "Max", while "max" gives the empty
    // text.
    return std::ranges::find(kKeys, id) != kKeys.end() ? id : std::string_view();
}

void StringManager::Awake()
{
    Singletons::stringManager = Instance();
}
