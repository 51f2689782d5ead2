/*
 * Gives compile-time names to the keys by which interface texts are looked up, so that a mistyped
 * name fails to compile instead of reaching the screen. Each constant's text equals its name, and
 * `DataBase` finds a row only by the whole key, case included. A key without a row is not fatal:
 * `ExtensionMethod::Locale` logs a warning and returns the key, so the player would read
 * "Create_Door". The array at the end repeats the constants for code that has to go through them.
 */
#pragma once

#include <array>
#include <string_view>

namespace Quillet::Statics
{

/// The text keys of the game, each spelt as the `Locale` table spells it.
struct LocaleKey
{
    // NOLINTBEGIN(readability-identifier-naming): each constant is the key itself.
    static constexpr std::string_view Create_Door = "Create_Door";
    // To rename a key, change the constant, its text, its entry in `kAll` and the table's row
    // together. The compiler catches a forgotten array entry, but not a text that no longer
    // matches the table.
    static constexpr std::string_view Create_Table = "Create_Table";
    static constexpr std::string_view Create_Coffee_Machine = "Create_Coffee_Machine";
    static constexpr std::string_view Create_Counter = "Create_Counter";
    static constexpr std::string_view Create_DriveThru = "Create_DriveThru";
    static constexpr std::string_view Create_PackageTable = "Create_PackageTable";
    // The views point at string literals, which last for the whole run, so a view of a key can be
    // kept without copying its characters.
    static constexpr std::string_view PickUp_Money = "PickUp_Money";
    // This text is also the beginning of the next key. The two still find separate rows, because a
    // lookup never matches on a prefix.
    static constexpr std::string_view PickUp_Coffee = "PickUp_Coffee";
    static constexpr std::string_view PickUp_CoffeePackage = "PickUp_CoffeePackage";
    static constexpr std::string_view Put_It_Counter = "Put_It_Counter";
    static constexpr std::string_view Put_It_PackageTable = "Put_It_PackageTable";
    static constexpr std::string_view Sell_Coffee = "Sell_Coffee";
    static constexpr std::string_view Clean_Table = "Clean_Table";
    static constexpr std::string_view Throw_EmptyCup = "Throw_EmptyCup";
    static constexpr std::string_view Hire_Cashier = "Hire_Cashier";
    // The two office keys are whole texts of their own and are not put together from `Open`, which
    // is a separate key further down.
    static constexpr std::string_view Open_HROffice = "Open_HROffice";
    static constexpr std::string_view Open_UpgradeOffice = "Open_UpgradeOffice";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Staff = "Staff";
    static constexpr std::string_view Move_Speed = "Move_Speed";
    // `Capacity`, `Capacity_Up`, `Boost_Capacity` and `Boost_Worker_Capacity` are four rows. A new
    // wording for one leaves the other three as they were.
    static constexpr std::string_view Capacity = "Capacity";
    static constexpr std::string_view Employ = "Employ";
    static constexpr std::string_view PriceUp = "PriceUp";
    static constexpr std::string_view Max = "Max";
    static constexpr std::string_view Free = "Free";
    static constexpr std::string_view Enter = "Enter";
    static constexpr std::string_view Stage = "Stage";
    static constexpr std::string_view Get = "Get";
    // `On`, `Off`, `Sound` and `Haptic` each have a counterpart with the prefix SETTING_ below.
    // These are different keys with their own rows, so a changed text may be needed in both
    // places.
    static constexpr std::string_view On = "On";
    static constexpr std::string_view Off = "Off";
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view Haptic = "Haptic";
    static constexpr std::string_view Follow_Us = "Follow_Us";
    static constexpr std::string_view Setting = "Setting";
    // What follows the prefix is the name of a column in `Locale`, such as en or zh_trad. Seven of
    // its fourteen columns have such a key; zh_simp, es, ar, it, tu, th and id_ have none. These
    // keys name texts only: the column that is shown is chosen from the app's language, not from
    // them.
    static constexpr std::string_view LANGUAGE_en = "LANGUAGE_en";
    static constexpr std::string_view LANGUAGE_ko = "LANGUAGE_ko";
    static constexpr std::string_view LANGUAGE_ja = "LANGUAGE_ja";
    static constexpr std::string_view LANGUAGE_po = "LANGUAGE_po";
    static constexpr std::string_view LANGUAGE_de = "LANGUAGE_de";
    static constexpr std::string_view LANGUAGE_fr = "LANGUAGE_fr";
    static constexpr std::string_view LANGUAGE_zh_trad = "LANGUAGE_zh_trad";
    // `Offline_Desc` further down is a separate key, not a part of this one.
    static constexpr std::string_view Offline = "Offline";
    static constexpr std::string_view Current_Location = "Current_Location";
    static constexpr std::string_view Lock = "Lock";
    static constexpr std::string_view Place = "Place";
    static constexpr std::string_view SETTING_TITLE = "SETTING_TITLE";
    static constexpr std::string_view SETTING_SOUND = "SETTING_SOUND";
    static constexpr std::string_view SETTING_HAPTIC = "SETTING_HAPTIC";
    static constexpr std::string_view SETTING_ON = "SETTING_ON";
    static constexpr std::string_view SETTING_OFF = "SETTING_OFF";
    // Both a key in its own right and the prefix of others, so it needs a row of its own besides
    // theirs.
    static constexpr std::string_view Boost = "Boost";
    static constexpr std::string_view Boost_Speed = "Boost_Speed";
    static constexpr std::string_view Boost_Capacity = "Boost_Capacity";
    static constexpr std::string_view Boost_Timer = "Boost_Timer";
    static constexpr std::string_view Boost_Worker_Speed = "Boost_Worker_Speed";
    static constexpr std::string_view Boost_Worker_Capacity = "Boost_Worker_Capacity";
    static constexpr std::string_view Boost_PriceUp = "Boost_PriceUp";
    static constexpr std::string_view Money_Pocket = "Money_Pocket";
    static constexpr std::string_view Capacity_Up = "Capacity_Up";
    static constexpr std::string_view Speed_Up = "Speed_Up";
    static constexpr std::string_view Claim = "Claim";
    // `Christmas` and `World_Map` have both a _Title and a _Desc key, while `New_Cafe_Desc` and
    // `Offline_Desc` have no _Title beside them. A title name built from those two would find no
    // constant here.
    static constexpr std::string_view Christmas_Title = "Christmas_Title";
    static constexpr std::string_view Christmas_Desc = "Christmas_Desc";
    static constexpr std::string_view World_Map_Title = "World_Map_Title";
    static constexpr std::string_view World_Map_Desc = "World_Map_Desc";
    static constexpr std::string_view New_Cafe_Desc = "New_Cafe_Desc";
    static constexpr std::string_view Income = "Income";
    static constexpr std::string_view Open = "Open";
    // The numbers start at 0 and end at 3. A key built from an index has to stay in that range:
    // "Cafe_Name4" is no key here, and without a row it would be shown as it stands.
    static constexpr std::string_view Cafe_Name0 = "Cafe_Name0";
    static constexpr std::string_view Cafe_Name1 = "Cafe_Name1";
    static constexpr std::string_view Cafe_Name2 = "Cafe_Name2";
    static constexpr std::string_view Cafe_Name3 = "Cafe_Name3";
    static constexpr std::string_view Staff_Upgrades = "Staff_Upgrades";
    static constexpr std::string_view Player_Upgrades = "Player_Upgrades";
    static constexpr std::string_view Fully_Upgraded = "Fully_Upgraded";
    static constexpr std::string_view Welcome_Back = "Welcome_Back";
    static constexpr std::string_view Offline_Desc = "Offline_Desc";
    static constexpr std::string_view Boost_Eat_Speed = "Boost_Eat_Speed";
    static constexpr std::string_view Stage_List = "Stage_List";
    // A key added after this one also needs an entry in `kAll` and a larger array size. With the
    // size left at 80, an 81st entry does not compile; with the size raised and the entry
    // forgotten, the array ends in an empty view.
    static constexpr std::string_view Map = "Map";
    // NOLINTEND(readability-identifier-naming)

    /// Every key above, in that order.
    static constexpr std::array<std::string_view, 80> kAll{
        Create_Door,
        Create_Table,
        Create_Coffee_Machine,
        Create_Counter,
        Create_DriveThru,
        Create_PackageTable,
        PickUp_Money,
        PickUp_Coffee,
        PickUp_CoffeePackage,
        Put_It_Counter,
        Put_It_PackageTable,
        Sell_Coffee,
        Clean_Table,
        Throw_EmptyCup,
        Hire_Cashier,
        Open_HROffice,
        Open_UpgradeOffice,
        Player,
        Staff,
        Move_Speed,
        Capacity,
        Employ,
        PriceUp,
        Max,
        Free,
        Enter,
        Stage,
        Get,
        On,
        Off,
        Sound,
        Haptic,
        Follow_Us,
        Setting,
        LANGUAGE_en,
        LANGUAGE_ko,
        LANGUAGE_ja,
        LANGUAGE_po,
        LANGUAGE_de,
        LANGUAGE_fr,
        LANGUAGE_zh_trad,
        Offline,
        Current_Location,
        Lock,
        Place,
        SETTING_TITLE,
        SETTING_SOUND,
        SETTING_HAPTIC,
        SETTING_ON,
        SETTING_OFF,
        Boost,
        Boost_Speed,
        Boost_Capacity,
        Boost_Timer,
        Boost_Worker_Speed,
        Boost_Worker_Capacity,
        Boost_PriceUp,
        Money_Pocket,
        Capacity_Up,
        Speed_Up,
        Claim,
        Christmas_Title,
        Christmas_Desc,
        World_Map_Title,
        World_Map_Desc,
        New_Cafe_Desc,
        Income,
        Open,
        Cafe_Name0,
        Cafe_Name1,
        Cafe_Name2,
        Cafe_Name3,
        Staff_Upgrades,
        Player_Upgrades,
        Fully_Upgraded,
        Welcome_Back,
        Offline_Desc,
        Boost_Eat_Speed,
        Stage_List,
        Map,
    };
};

} // namespace Quillet::Statics
