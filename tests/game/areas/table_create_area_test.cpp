/*
 * Checks a paid spot that puts up several tables at once and enters them, with their money piles,
 * in the game's lists. The tests pay for the spot or build one table beforehand, then look at the
 * tables, the spot, the wallet and the lists.
 */
#include "game/areas/table_create_area.h"
#include "game/stations/table.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;

namespace
{

/// A spot at the origin that puts up two tables.
constexpr std::string_view kTableSpot = R"(
  {"name": "TableA", "template": "stations/dining_table", "position": [6, 0, 0], "active": false},
  {"name": "TableB", "template": "stations/dining_table", "position": [6, 0, 5], "active": false},
  {"name": "Spot", "components": {"BoxTrigger": {"size": [2, 1, 2]},
    "TableCreateArea": {"createTables": ["/Stage/TableA", "/Stage/TableB"], "slide": "Gauge", "priceText": "Price",
                        "createCost": [{"itemType": "Money", "itemCount": 2}]}},
   "children": [{"name": "Gauge"},
                {"name": "Price", "scale": 0.01, "components": {"WorldCanvas": {}, "CanvasRect": {"size": [200, 100]},
                  "Label": {}}}]})";

class TableCreateAreaTest : public PadTest
{
protected:
    int Listed(std::string_view table)
    {
        const Ref<Table> listed = &At<Table>(table);
        // Adds up entries from two lists, one for the table and one for its pile. A result of 2 is
        // therefore what a table listed once with its pile gives, and a repeated entry would raise
        // it.
        int count = 0;
        for (const Ref<Table>& entry : Game().Tables())
            count += entry == listed;
        for (const Ref<MoneyArea>& entry : Game().MoneyAreas())
            count += entry == listed->moneyArea;
        return count;
    }
};

} // namespace

TEST_F(TableCreateAreaTest, PutsUpEveryTableAndListsEachWithItsPileOnce)
{
    LoadPads(kTableSpot);
    Game().SetMoney(2);
    Guide().SetGuideIndex(2);
    MoveTo(kZero);
    RunFor(0.8f);
    EXPECT_TRUE(IsActive("Stage/TableA"));
    EXPECT_TRUE(IsActive("Stage/TableB"));
    EXPECT_FALSE(IsActive("Stage/Spot"));
    EXPECT_EQ(Guide().GuideIndex(), 3);

    // A restore of the same spot lists nothing twice.
    At<TableCreateArea>("Stage/Spot").SetPrice({{ItemType::Money, 0}});
    EXPECT_EQ(Listed("Stage/TableA"), 2);
    EXPECT_EQ(Listed("Stage/TableB"), 2);
}

TEST_F(TableCreateAreaTest, ABuiltTableKeepsThePlayerOffItsSpot)
{
    LoadPads(kTableSpot);
    // One of the two tables is enough for the spot to count as built: it hides itself and leaves
    // the two bills alone, though they would cover its price.
    Scene::Find("Stage/TableA")->SetActive(true);
    Game().SetMoney(2);
    MoveTo(kZero);
    RunFor(0.5f);
    EXPECT_EQ(Game().Money(), 2);
    EXPECT_FALSE(IsActive("Stage/Spot"));
    EXPECT_FALSE(ThePlayer().isAreaEnter);
}
