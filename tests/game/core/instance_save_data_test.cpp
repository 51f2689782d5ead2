/*
 * Checks how one stage's record travels between its fields and the text kept in the preferences,
 * and how vectors and times are written and parsed. The fixture fixes the clock and offers a
 * record for stage 1; a test either fills fields, saves and looks at the raw text, or plants raw
 * text and loads it. The round trip joins both directions by loading into a second record what the
 * first one saved. The clock is shared by all record tests, because saving and clearing stamp its
 * reading and loading judges the seasonal decoration by its date.
 */
#include "engine/device/prefs.h"
#include "game/core/instance_save_data.h"
#include "game/core/save_text.h"
#include "tests/support/world_test.h"

#include <chrono>

using namespace Engine;
using namespace std::chrono;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{

// Adds the time of day to the date's midnight without applying a time zone: December 18, 2026 with
// hours(2), minutes(4), seconds(32) is 2:04:32 AM as a wall clock shows it.
LocalTime Moment(year_month_day date, hours hour = hours(0), minutes minute = minutes(0), seconds second = seconds(0))
{
    return LocalTime(local_days(date).time_since_epoch()) + hour + minute + second;
}

class InstanceSaveDataTest : public WorldTest
{
protected:
    /// Any day after the holiday decoration's season, which would otherwise interfere.
    void SetUp() override
    {
        WorldTest::SetUp();
        // The single-digit hour and minute make the padding visible in the saved text, which reads
        // 2:04:32 and not 02:04:32 or 2:4:32.
        SetClock(Moment(2026y / December / 18, hours(2), minutes(4), seconds(32)));
    }

    // Assigns over the fixture's clock object instead of putting another in its place, so whatever
    // refers to that object sees the new moment.
    void SetClock(LocalTime now) { clock = ManualClock(now); }

    // Reads the raw text without going through the record. The suffix must bring its own
    // underscore, as in "_nodeGrade".
    static std::string Text(std::string_view suffix) { return Prefs::GetText("Stage_1" + std::string(suffix)); }
    static void SetText(std::string_view suffix, std::string_view text)
    {
        Prefs::SetText("Stage_1" + std::string(suffix), text);
    }

    // The number selects the keys: this record uses those beginning with "Stage_1", the same ones
    // Text and SetText address.
    InstanceSaveData record{1};
};

} // namespace

// Elements are joined by semicolons; inside a cost map, commas join the pairs and an underscore
// joins a kind to its amount.
TEST_F(InstanceSaveDataTest, WritesEachListInItsTextForm)
{
    record.nodeGrade = {0, -1, 12};
    record.moneyAreaMoneyCount = {};
    record.tableGarbage = {GarbageType::Garbage02, GarbageType::Total};
    record.createAreaCostCount = {{{ItemType::Money, 120}}, {}, {{ItemType::Coffee, 3}, {ItemType::Money, 5}}};
    record.upgradeAreaCostCount = {{}};
    record.tableAreaCostCount = {{}, {}};
    record.playerItems = {ItemType::Coffee, ItemType::CoffeePackage};
    record.workerLastPosition = {"(1.0, 0.0, 2.0)", "(3.5, 0.0, -1.0)"};
    record.Save();

    EXPECT_EQ(Text("_nodeGrade"), "0;-1;12");
    EXPECT_EQ(Text("_moneyAreaMoneyCount"), "");
    EXPECT_EQ(Text("_tableGarbage"), "Garbage02;Total");
    // The empty middle map shows as two adjacent semicolons, which keeps the third map at its
    // index when the text is read again.
    EXPECT_EQ(Text("_createAreaCostCount"), "Money_120;;Coffee_3,Money_5");
    // One empty map leaves nothing to tell it from no map at all; two leave their separator.
    EXPECT_EQ(Text("_upgradeAreaCostCount"), "");
    EXPECT_EQ(Text("_tableAreaCostCount"), ";");
    // The test never fills this map, so an untouched record is saved with a zero money entry and
    // not with empty text.
    EXPECT_EQ(Text("_playerItemCount"), "Money_0");
    EXPECT_EQ(Text("_playerItems"), "Coffee;CoffeePackage");
    EXPECT_EQ(Text("_workerLastPosition"), "(1.0, 0.0, 2.0);(3.5, 0.0, -1.0)");
    // No line here sets the time; Save stamps the clock's reading under both keys.
    EXPECT_EQ(Text("_lastConnectTime"), "12/18/2026 2:04:32 AM");
    EXPECT_EQ(Text("_clockConnectTime"), "12/18/2026 2:04:32 AM") << "the clock's reading beside it";
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("Stage_1_progressIndex", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("Stage_0_progressIndex"));

    // The underscore after the 1 keeps keys of a stage such as 10 out of the count.
    int keys = 0;
    for (const auto& [key, value] : Prefs::All())
        keys += key.starts_with("Stage_1_") ? 1 : 0;
    // Fields left at their defaults are written too, so a key added to or dropped from Save
    // changes this number.
    EXPECT_EQ(keys, 35);
}

// All the text is planted first and read by a single Load, so a bad element in one list would show
// if it spoiled another.
TEST_F(InstanceSaveDataTest, ABadElementReadsByTheRulesAndTheRestIsStillRead)
{
    SetText("_nodeGrade", "3;;12; 7 ;x;99999999999");
    SetText("_tableGarbage", "Garbage01;Rubbish;garbage02");
    SetText("_playerItems", "Coffee;Juice;Doughnut");
    SetText("_createAreaCostCount", "Money_120;;Coffee_3,Money_5");
    SetText("_upgradeAreaCostCount", "Coffee_x,Money_5;Money_1,Money_2;Money;Tea_4,Coffee_2_7");
    SetText("_doorAreaCostCount", ";");
    SetText("_tableAreaCostCount", "");
    SetText("_playerItemCount", "Money_0,Coffee_4,Coffee_9");
    SetText("_lastConnectTime", "not a date");
    Prefs::SetInt("Stage_1_progressIndex", 4);
    record.Load();

    // Six pieces give six numbers: the empty one, the "x" and the one too large for an int read as
    // 0, while the blanks around 7 are ignored. Keeping a place for each piece keeps later grades
    // at their index.
    EXPECT_THAT(record.nodeGrade, ElementsAre(3, 0, 12, 7, 0, 0));
    // Unknown names become Total and hold their place. Case counts: "garbage02" is not Garbage02.
    EXPECT_THAT(record.tableGarbage, ElementsAre(GarbageType::Garbage01, GarbageType::Total, GarbageType::Total));
    // Unlike garbage, an unknown item is dropped, so the list gets shorter.
    EXPECT_THAT(record.playerItems, ElementsAre(ItemType::Coffee, ItemType::Doughnut));
    EXPECT_THAT(record.createAreaCostCount, ElementsAre(CostMap{{ItemType::Money, 120}}, CostMap{},
                                                        CostMap{{ItemType::Coffee, 3}, {ItemType::Money, 5}}));
    // A pair with an unreadable amount, no amount or an unknown kind is skipped. The first of two
    // equal kinds wins, so Money_1,Money_2 gives 1, and "Coffee_2_7" gives 2 with the last piece
    // ignored.
    EXPECT_THAT(record.upgradeAreaCostCount, ElementsAre(CostMap{{ItemType::Money, 5}}, CostMap{{ItemType::Money, 1}},
                                                         CostMap{}, CostMap{{ItemType::Coffee, 2}}));
    // A lone separator yields two empty maps and empty text yields none, matching what Save writes
    // for them.
    EXPECT_THAT(record.doorAreaCostCount, ElementsAre(CostMap{}, CostMap{}));
    EXPECT_TRUE(record.tableAreaCostCount.IsEmpty());
    EXPECT_EQ(record.playerItemCount, (CostMap{{ItemType::Money, 0}, {ItemType::Coffee, 4}}));
    // Text that is present but is no date reads as the current time.
    EXPECT_EQ(record.lastConnectTime, clock.Now());
    EXPECT_EQ(record.progressIndex, 4);
}

TEST_F(InstanceSaveDataTest, ARecordReadsBackAsItWasWrittenAndAnAbsentKeyKeepsItsValue)
{
    record.stageProgress = 0.375f;
    record.progressIndex = 5;
    record.guideProgressIndex = 13;
    record.moneyAreaMoneyCount = {40, 0, 7};
    record.coffeeMachinesIngredientCount = {4};
    record.packageTableIngredientCount = {2};
    record.packageTableItemCount = {1};
    record.counterItemCount = {9};
    record.counterFoodCount = {0};
    record.driveCounterItemCount = {3};
    record.tableGarbage = {GarbageType::Garbage03, GarbageType::Total};
    record.tableGarbageCount = {2, 0};
    record.nodeGrade = {1, -1};
    record.goodsTableAreaCostCount = {{{ItemType::Money, 30}}, {}};
    record.playerLastPosition = "(12.5, 0.0, -3.2)";
    record.playerLastAngle = "(0.0, 180.0, 0.0)";
    record.playerMaxCountLevel = 2;
    record.playerMoveSpeedLevel = 1;
    record.playerPriceUpLevel = 3;
    record.playerItemCount = {{ItemType::Coffee, 4}};
    record.playerItems = {ItemType::Coffee, ItemType::Coffee, ItemType::Coffee, ItemType::Coffee};
    record.workerCount = 2;
    record.workerMaxCountLevel = 1;
    record.workerMoveSpeedLevel = 2;
    record.workerLastPosition = {"(1.0, 0.0, 2.0)", "(3.0, 0.0, 4.0)"};
    record.activeTableCount = 3;
    record.Save();

    // A separate record for the same stage does the reading, so the values can only have come
    // through the preferences.
    InstanceSaveData read(1);
    read.Load();
    // 0.375 is exactly three eighths, so the comparison can ask for equality without a tolerance.
    EXPECT_EQ(read.stageProgress, 0.375f);
    EXPECT_EQ(read.progressIndex, 5);
    EXPECT_EQ(read.guideProgressIndex, 13);
    EXPECT_EQ(read.lastConnectTime, clock.Now());
    EXPECT_THAT(read.moneyAreaMoneyCount, ElementsAreArray(record.moneyAreaMoneyCount));
    EXPECT_THAT(read.coffeeMachinesIngredientCount, ElementsAreArray(record.coffeeMachinesIngredientCount));
    EXPECT_THAT(read.packageTableIngredientCount, ElementsAreArray(record.packageTableIngredientCount));
    EXPECT_THAT(read.packageTableItemCount, ElementsAreArray(record.packageTableItemCount));
    EXPECT_THAT(read.counterItemCount, ElementsAreArray(record.counterItemCount));
    EXPECT_THAT(read.counterFoodCount, ElementsAreArray(record.counterFoodCount));
    EXPECT_THAT(read.driveCounterItemCount, ElementsAreArray(record.driveCounterItemCount));
    EXPECT_THAT(read.tableGarbage, ElementsAreArray(record.tableGarbage));
    EXPECT_THAT(read.tableGarbageCount, ElementsAreArray(record.tableGarbageCount));
    EXPECT_THAT(read.nodeGrade, ElementsAreArray(record.nodeGrade));
    EXPECT_THAT(read.goodsTableAreaCostCount, ElementsAreArray(record.goodsTableAreaCostCount));
    EXPECT_TRUE(read.createAreaCostCount.IsEmpty());
    EXPECT_EQ(read.playerLastPosition, record.playerLastPosition);
    EXPECT_EQ(read.playerLastAngle, record.playerLastAngle);
    EXPECT_EQ(read.playerMaxCountLevel, 2);
    EXPECT_EQ(read.playerMoveSpeedLevel, 1);
    EXPECT_EQ(read.playerPriceUpLevel, 3);
    EXPECT_EQ(read.playerItemCount, record.playerItemCount);
    EXPECT_THAT(read.playerItems, ElementsAreArray(record.playerItems));
    EXPECT_EQ(read.workerCount, 2);
    EXPECT_EQ(read.workerMaxCountLevel, 1);
    EXPECT_EQ(read.workerMoveSpeedLevel, 2);
    EXPECT_THAT(read.workerLastPosition, ElementsAreArray(record.workerLastPosition));
    EXPECT_EQ(read.activeTableCount, 3);

    // Another stage's record was never written: it keeps its values, but its lists are emptied.
    InstanceSaveData other(2);
    other.progressIndex = 6;
    other.playerLastPosition = "(1.0, 2.0, 3.0)";
    other.nodeGrade = {4};
    other.Load();
    EXPECT_EQ(other.progressIndex, 6);
    EXPECT_EQ(other.playerLastPosition, "(1.0, 2.0, 3.0)");
    EXPECT_TRUE(other.nodeGrade.IsEmpty());
    // An absent time leaves kNever, in contrast to unreadable text, which reads as now.
    EXPECT_EQ(other.lastConnectTime, InstanceSaveData::kNever);
}

// The cases surround the edges of the rule. January 31, 2023 at 23:00 keeps the decoration and the
// midnight one hour later drops it. December 2022 keeps it and December 2026 does not, yet January
// 2027 does, so the rule is more than a single cut-off date.
TEST_F(InstanceSaveDataTest, TheHolidayDecorationIsPutAwayFromFebruary2023)
{
    struct Case
    {
        LocalTime today;
        int decoration = 0;
    };
    const Case cases[] = {
        {Moment(2023y / January / 31, hours(23)), 1},
        {Moment(2027y / January / 15), 1},
        {Moment(2023y / February / 1), 0},
        {Moment(2026y / December / 24), 0},
        {Moment(2022y / December / 24), 1},
    };
    for (const Case& each : cases)
    {
        SetClock(each.today);
        // Planted anew in every round, because the load of an earlier case may have written 0 over
        // it.
        Prefs::SetInt("Stage_1_stageDecoration", 1);
        InstanceSaveData read(1);
        read.Load();
        EXPECT_EQ(read.stageDecoration, each.decoration) << SaveText::FormatTime(each.today);
        // Load also writes the corrected value back, so the preferences agree with the record
        // without a Save.
        EXPECT_EQ(Prefs::GetInt("Stage_1_stageDecoration"), each.decoration);
    }
}

TEST_F(InstanceSaveDataTest, ClearEmptiesTheRecordAndStampsNow)
{
    record.progressIndex = 3;
    record.nodeGrade = {1};
    record.playerLastPosition = "(1.0, 2.0, 3.0)";
    record.playerItemCount = {{ItemType::Coffee, 1}};
    record.Clear();
    // The stage number survives, so a cleared record still belongs to the same keys.
    EXPECT_EQ(record.stageIndex, 1);
    EXPECT_EQ(record.progressIndex, 0);
    EXPECT_TRUE(record.nodeGrade.IsEmpty());
    EXPECT_EQ(record.playerLastPosition, "");
    EXPECT_TRUE(record.playerItemCount.IsEmpty());
    // Clearing stamps the current time and does not go back to kNever.
    EXPECT_EQ(record.lastConnectTime, clock.Now());
}

TEST(SaveText, VectorsAreWrittenWithOneDecimalAndReadWhateverTheBlanks)
{
    EXPECT_EQ(SaveText::FormatVector({12.5f, 0, -3.24f}), "(12.5, 0.0, -3.2)");
    // Rounding can carry into the whole part: 359.96 becomes 360.0, so an angle just below a full
    // turn is saved as the full turn.
    EXPECT_EQ(SaveText::FormatVector({0.05f, 100, 359.96f}), "(0.1, 100.0, 360.0)");

    struct Case
    {
        std::string_view text;
        SaveText::VectorRead read;
        Vec3 vector;
    };
    // Brackets may be missing altogether, but an opening one needs its partner. Decimal commas
    // split the third text into six pieces, which is reported apart from three pieces that are not
    // numbers.
    const Case cases[] = {
        {"(12.5, 0.0, -3.2)", SaveText::VectorRead::Read, {12.5f, 0, -3.2f}},
        {" 1 ,2,  3 ", SaveText::VectorRead::Read, {1, 2, 3}},
        {"(12,5, 0,0, -3,2)", SaveText::VectorRead::NotThreePieces, {9, 9, 9}},
        {"12.5, 0.0", SaveText::VectorRead::NotThreePieces, {9, 9, 9}},
        {"(1.0, 2.0, 3.0", SaveText::VectorRead::Unreadable, {9, 9, 9}},
        {"(1.0, x, 3.0)", SaveText::VectorRead::Unreadable, {9, 9, 9}},
        {"(1.0, , 3.0)", SaveText::VectorRead::Unreadable, {9, 9, 9}},
    };
    for (const Case& each : cases)
    {
        // The nines show that a failed parse leaves the caller's vector untouched.
        Vec3 vector{9, 9, 9};
        EXPECT_EQ(SaveText::ParseVector(each.text, vector), each.read) << each.text;
        EXPECT_THAT(vector, IsNear(each.vector)) << each.text;
    }
}

TEST(SaveText, TheConnectTimeReadsBackWhatItWrote)
{
    // These cover the turns of the twelve-hour clock: 14 is written as 2 PM, midnight as 12 AM and
    // the hour after noon as 12 PM. They hold whole seconds, since the text carries nothing finer.
    const LocalTime times[] = {
        Moment(2026y / December / 18, hours(14), minutes(5), seconds(3)),
        Moment(2024y / February / 29),
        Moment(2023y / July / 4, hours(12), minutes(59), seconds(59)),
    };
    EXPECT_EQ(SaveText::FormatTime(times[0]), "12/18/2026 2:05:03 PM");
    EXPECT_EQ(SaveText::FormatTime(times[1]), "2/29/2024 12:00:00 AM");
    EXPECT_EQ(SaveText::FormatTime(times[2]), "7/4/2023 12:59:59 PM");
    for (const LocalTime time : times)
        EXPECT_EQ(SaveText::ParseTime(SaveText::FormatTime(time)), time);

    // Refused are a day the month lacks, hour 13 beside PM, a missing AM or PM, another date order
    // and trailing words.
    for (const std::string_view bad : {"", "2/30/2024 1:00:00 AM", "12/18/2026 13:05:03 PM", "12/18/2026 2:05:03",
                                       "18.12.2026 14:05:03", "12/18/2026 2:05:03 PM later"})
        EXPECT_FALSE(SaveText::ParseTime(bad)) << bad;
}
