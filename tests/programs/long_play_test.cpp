// Short stretches of the long runs that scripts/roam.sh and scripts/idle.sh make by hand: careless play, and a cafe
// that runs by itself with nobody collecting. They check counts, never times.
#include "tests/programs/driver.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using nlohmann::json;

namespace
{

/// The first cafe as the built-in player leaves it at 100 %: four staff, six tables and the drive-through.
constexpr std::string_view kStaffedCafe = R"json({"AnalyticsCreateTable3": true, "AnalyticsCreateTable5": true,
 "FloorADObjectGuide": true, "Money": 38, "ShowReview": true, "Stage_0_activeTableCount": 6,
 "Stage_0_coffeeMachinesIngredientCount": "1;9", "Stage_0_counterFoodCount": "0", "Stage_0_counterItemCount": "0",
 "Stage_0_createAreaCostCount": "Money_0;Money_0;Money_0;Money_0;Money_0", "Stage_0_doorAreaCostCount": "Money_0",
 "Stage_0_driveCounterItemCount": "11", "Stage_0_goodsTableAreaCostCount": "", "Stage_0_guideProgressIndex": 25,
 "Stage_0_hrUpgradeOpenAreaCostCount": "Money_0", "Stage_0_lastConnectTime": "3/1/2027 11:15:31 AM",
 "Stage_0_moneyAreaMoneyCount": "0;0;0;31;66;0;0;0;0;0", "Stage_0_nodeGrade": "2;2;2;2;2",
 "Stage_0_packageTableIngredientCount": "6", "Stage_0_packageTableItemCount": "1", "Stage_0_playerItemCount": "Money_0",
 "Stage_0_playerItems": "", "Stage_0_playerLastAngle": "(-0.0, -13.6, 0.0)",
 "Stage_0_playerLastPosition": "(8.0, 0.0, 8.3)", "Stage_0_playerMaxCountLevel": 4, "Stage_0_playerMoveSpeedLevel": 4,
 "Stage_0_playerPriceUpLevel": 3, "Stage_0_playerUpgradeOpenAreaCostCount": "Money_0", "Stage_0_progressIndex": 13,
 "Stage_0_stageDecoration": 0, "Stage_0_stageProgress": 1,
 "Stage_0_tableAreaCostCount": "Money_0;Money_0;Money_0;Money_0;Money_0;Money_0",
 "Stage_0_tableGarbage": "Total;Total;Total;Total;Total;Total", "Stage_0_tableGarbageCount": "0;0;0;0;0;0",
 "Stage_0_upgradeAreaCostCount": ";;;;", "Stage_0_workerCount": 4,
 "Stage_0_workerLastPosition": "(-1.5, 0.0, 1.5);(-2.7, 0.0, 0.4);(-4.0, 0.0, -4.8);(3.3, 0.0, -1.5)",
 "Stage_0_workerMaxCountLevel": 3, "Stage_0_workerMoveSpeedLevel": 3, "Stage_1": 1, "Stage_2": 0, "Stage_3": 0})json";

/// Every kind of damage a stored value can have: of the wrong type, negative, huge, out of range or rubbish.
constexpr std::string_view kDamagedStore = R"json({"Money": "rubbish", "StageIndex": 0,
 "Stage_0_progressIndex": -5, "Stage_0_guideProgressIndex": 1000000000, "Stage_0_stageProgress": "x",
 "Stage_0_moneyAreaMoneyCount": "2147483647;-5;abc;;99999999999", "Stage_0_nodeGrade": "9;9;9;9;9;9;9",
 "Stage_0_createAreaCostCount": "Money_-5;Money_2147483647;Coffee_3", "Stage_0_workerCount": 99,
 "Stage_0_playerItemCount": "Coffee_2147483647", "Stage_0_playerLastPosition": "(nan, inf, 1e39)",
 "Stage_0_playerLastAngle": "(1e30, -1e30, nan)", "Stage_0_lastConnectTime": "garbage", "Stage_1": "x",
 "Stage_2": 1, "Stage_0_activeTableCount": -7, "Stage_0_tableGarbage": "Garbage01;Nope",
 "Stage_0_tableGarbageCount": "2147483647;-1", "Stage_0_coffeeMachinesIngredientCount": "2147483647;2147483647",
 "Stage_0_counterItemCount": "-2147483648", "Stage_0_workerMaxCountLevel": 2147483647,
 "Stage_0_workerMoveSpeedLevel": -2147483648, "Stage_0_playerMaxCountLevel": true, "Stage_0_stageDecoration": 5,
 "Stage_0_workerLastPosition": ";;;", "Stage_0_packageTableItemCount": "2147483647",
 "Stage_0_driveCounterItemCount": "2147483647"})json";

/// The bills that the first cafe's piles may show between them, and the rest of its objects with room to spare.
constexpr int kMostObjects = 10 * 5000 + 8000;

int64_t TotalSales(const json& state)
{
    int64_t total = 0;
    for (const auto& [pile, sales] : state["sales"].items())
        total += sales.get<int64_t>();
    return total;
}

TEST(LongPlayTest, CarelessPlayLogsNoErrorAndLeavesACafeThatThePlayerCanStillBuildUp)
{
    // Seed 7 leaves the settings screen open over the cafe.
    for (const int seed : {7, 11})
    {
        const TempFolder folder;
        Driver game(folder.Path(), {"--seed", std::to_string(seed), "--fps", "24"});
        game.Do("ready");
        const json roamed = game.Do("roam 300 " + std::to_string(seed));
        EXPECT_GT(roamed["moves"], 50) << seed;
        EXPECT_EQ(roamed["errors"], 0) << seed;
        const json played = game.Do("play purchases=4 limit=900");
        EXPECT_EQ(played["errors"], 0) << seed;
        game.Do("quit");
    }
}

TEST(LongPlayTest, AStoreOfDamagedValuesStartsCleanlyAndTheCafeCanBeFinished)
{
    const TempFolder folder;
    folder.Write("damaged.json", kDamagedStore);
    Driver game(folder.Path() / "data", {"--fps", "24", "--prefs", (folder.Path() / "damaged.json").string()});
    EXPECT_EQ(game.Do("ready")["errors"], 0);
    const json played = game.Do("play stage limit=3600");
    EXPECT_EQ(played["errors"], 0);
    EXPECT_EQ(played["progress"], 1.0);
    // The pile of the largest count went into the wallet, which holds what it can.
    EXPECT_GT(played["money"].get<int64_t>(), 2'000'000'000);
}

TEST(LongPlayTest, APlayerSavedWhereTheHallNoLongerLeadsComesBackAtTheStart)
{
    const struct
    {
        std::string_view saved;
        float x;
        float z;
        /// Metres from there: a spot under a table now is left for the open floor beside it.
        float within;
    } cases[] = {
        {"(8.0, 0.0, 8.3)", 8.0f, 8.3f, 1},
        // In the yard beyond the hall's side wall, on floor that the hall does not join: the start.
        {"(11.9, 0.0, -1.4)", 2.9f, -3.6f, 0.01f},
        // Far from any floor.
        {"(40.0, 0.0, 40.0)", 2.9f, -3.6f, 0.01f},
    };
    for (const auto& [saved, x, z, within] : cases)
    {
        std::string store(kStaffedCafe);
        const std::string_view left = "(8.0, 0.0, 8.3)";
        store.replace(store.find(left), left.size(), saved);
        const TempFolder folder;
        folder.Write("staffed.json", store);
        Driver game(folder.Path() / "data", {"--prefs", (folder.Path() / "staffed.json").string()});
        game.Do("ready");
        const json player = game.Do("state")["player"];
        EXPECT_LE(std::hypot(player[0].get<float>() - x, player[2].get<float>() - z), within) << saved << player;
    }
}

TEST(LongPlayTest, AStaffedCafeLeftAloneKeepsEarningWithBoundedObjectsRoutinesAndTweens)
{
    const TempFolder folder;
    folder.Write("staffed.json", kStaffedCafe);
    Driver game(folder.Path() / "data", {"--fps", "24", "--prefs", (folder.Path() / "staffed.json").string()});
    game.Do("ready");
    game.Do("wait 600");
    const int64_t early = TotalSales(game.Do("state"));
    const json first = game.Do("stats");
    game.Do("wait 1200");
    const json state = game.Do("state");
    const json second = game.Do("stats");

    EXPECT_EQ(state["workers"], 4);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_GT(TotalSales(state), early) << "the staff go on selling";
    EXPECT_LE(second["objects"], kMostObjects) << "bills beyond a pile's room are no objects";
    EXPECT_LE(second["routines"].get<int>(), first["routines"].get<int>() + 20);
    EXPECT_LE(second["tweens"].get<int>(), first["tweens"].get<int>() + 50);
}

} // namespace
