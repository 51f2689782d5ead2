#include "game/stations/package_table.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// The table's spots, as its template places them.
constexpr Vec3 kStorageSpot{-0.7f, 0, 1.4f};
constexpr Vec3 kPickupSpot{0.7f, 0, 1.4f};
constexpr Vec3 kTableSpot{0, 0, 2.5f};

class PackageTableTest : public StationTest
{
protected:
    /// A table that puts a cup on the tray every 0.2 s and keeps at most 3 packages; its clerk is shown or hidden by
    /// the test.
    void SetUp() override
    {
        StationTest::SetUp();
        LoadStation(R"({"name": "Table", "template": "stations/package_table",
                        "components": {"PackageTable": {"_delay": [0.2], "_maxItemValue": [3]}}})");
        table = At<PackageTable>("Stage/Table");
    }

    /// Every cup the table was given is somewhere: waiting, on the tray or inside a package.
    int CupsAccountedFor() const
    {
        return table->StorageIngredients().Count() + table->TrayCount() +
               4 * (table->StorageItems().Count() + Game().ItemCount().Get(ItemType::CoffeePackage));
    }

    /// The clerk goes home before the table opens, so that only the player packs.
    void WithoutClerk()
    {
        table->Owner().SetActive(false);
        table->workerObject->SetActive(false);
        table->Owner().SetActive(true);
    }

    void Visit(Vec3 spot, float seconds)
    {
        MoveTo(spot);
        RunFor(seconds);
        MoveTo(kAway);
        Step(2);
    }

    Ref<PackageTable> table;
};

TEST_F(PackageTableTest, TheClerkPacksFourCupsAPackageUpToTheMaximum)
{
    table->SetIngredientCount(5);
    // Four cups at 0.2 s and 0.1 s each; the fourth makes the package, which lands 0.2 s later.
    RunFor(1.05f);
    EXPECT_EQ(table->StorageItems().Count(), 0);
    EXPECT_EQ(table->TrayCount(), 3);
    RunFor(0.4f);
    EXPECT_EQ(table->StorageItems().Count(), 1);
    EXPECT_EQ(table->StorageIngredients().Count(), 1);
    EXPECT_EQ(table->packageStep, 0);

    table->SetIngredientCount(20);
    RunFor(10);
    EXPECT_EQ(table->StorageItems().Count(), 3) << "never above the grade's maximum";
    EXPECT_TRUE(Scene::Find("Stage/Table/Max")->IsActive());
    EXPECT_EQ(CupsAccountedFor(), 25);
}

TEST_F(PackageTableTest, CupsOnTheTrayAreSavedAndATableEnabledAnewStartsWithAnEmptyTray)
{
    table->SetIngredientCount(7);
    RunFor(0.75f);
    ASSERT_EQ(table->TrayCount(), 2);
    EXPECT_EQ(table->packageStep, 2);
    EXPECT_EQ(table->SavedIngredientCount(), 7) << "the cups on the tray count with those waiting";

    // Switched off mid-way: tray and step must agree when it comes back, or a cup is lost or a package made short.
    table->Owner().SetActive(false);
    table->Owner().SetActive(true);
    EXPECT_EQ(table->packageStep, 0);
    EXPECT_EQ(table->TrayCount(), 0);
    table->SetIngredientCount(8);
    RunFor(3);
    EXPECT_EQ(table->StorageItems().Count(), 2);
    EXPECT_EQ(CupsAccountedFor(), 8);
}

TEST_F(PackageTableTest, ThePlayerPacksWithoutAClerkAndLeavingMidStepLosesNoCup)
{
    WithoutClerk();
    table->SetItemCount(1);
    table->SetIngredientCount(6);
    // Nothing is packed until the player stands at the table.
    RunFor(1);
    ASSERT_EQ(CupsAccountedFor(), 10);
    EXPECT_EQ(table->TrayCount(), 0);

    // Leaving at every moment of a step, again and again.
    for (int visit = 0; visit < 8; ++visit)
        Visit(kTableSpot, 0.13f + 0.07f * static_cast<float>(visit % 3));
    EXPECT_EQ(CupsAccountedFor(), 10);
    EXPECT_EQ(table->TrayCount(), table->packageStep);
    Visit(kTableSpot, 2);
    EXPECT_EQ(table->StorageItems().Count() + Carried(), 2) << "six cups: a package and two on the tray";
    EXPECT_EQ(CupsAccountedFor(), 10);
    EXPECT_EQ(table->TrayCount(), table->packageStep);
}

TEST_F(PackageTableTest, ThePlayerPicksUpPackagesUpToCapacityAndOnlyOntoPackages)
{
    WithoutClerk();
    table->SetItemCount(3);
    Carry(ItemType::Coffee, 1);
    Visit(kPickupSpot, 1);
    EXPECT_EQ(table->StorageItems().Count(), 3) << "a player with coffee at the bottom takes no package";

    ThePlayer().GetItems().Clear();
    Game().ItemCountInit();
    Carry(ItemType::CoffeePackage, 3);
    MoveTo(kPickupSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 5);
    EXPECT_EQ(table->StorageItems().Count(), 1) << "the player's capacity is 5";
    EXPECT_TRUE(table->isPlayerItemEnter) << "a full player keeps the spot until it leaves";
    MoveTo(kAway);
    Step(2);
    EXPECT_FALSE(table->isPlayerItemEnter);
}

TEST_F(PackageTableTest, UnloadingStopsAtTheFirstCupOfAnotherKind)
{
    Carry(ItemType::Coffee, 2);
    Carry(ItemType::CoffeePackage, 1);
    Carry(ItemType::Coffee, 2);
    Visit(kStorageSpot, 1);
    EXPECT_EQ(table->StorageIngredients().Count() + table->TrayCount(), 2);
    EXPECT_EQ(Carried(), 3);
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 2);
}

} // namespace
