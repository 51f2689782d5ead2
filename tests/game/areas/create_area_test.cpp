/*
 * Runs a coffee machine's build spot through its ways of being finished: standing from the start,
 * bought by a player who walks onto it, or restored with nothing left to pay. MachineSpot writes
 * the scene, Load adds the tuning table and loads both, and the tests then step the world and look
 * objects up by path. A purchase needs money and a player on the spot as well as time for the
 * bills to land, while a restored spot finishes within the SetPrice call.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/tweens.h"
#include "game/areas/create_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/node.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;

namespace
{

/// A coffee machine's node with three grade models and an upgrade pad, and its build spot at the origin.
std::string MachineSpot(std::string_view spot)
{
    // Braces are doubled for fmt, and the single pair near the end takes the argument. That text
    // completes the CreateArea object, as in "isCreated": false, and may not be empty, because a
    // comma stands before it.
    return fmt::format(R"(
      {{"name": "Node", "position": [0, 0, 4], "components": {{"CoffeeMachineNode": {{
          "coffeeMachine": "Machine", "coffeeMachineData": "test_machine", "createObject": "Machine",
          "createArea": "/Stage/Spot", "upgradeArea": "/Stage/Upgrade",
          "gradeObjects": ["Grade0", "Grade1", "Grade2"]}}}},
       "children": [{{"name": "Machine", "template": "stations/coffee_machine", "active": false}},
                    {{"name": "Grade0", "active": false}}, {{"name": "Grade1", "active": false}},
                    {{"name": "Grade2", "active": false}}]}},
      {{"name": "Upgrade", "position": [3, 0, 4], "active": false, "components": {{"UpgradeArea": {{}}}}}},
      {{"name": "Spot", "components": {{"BoxTrigger": {{"size": [2, 1, 2]}},
        "CreateArea": {{"_node": "/Stage/Node", "slide": "Gauge", "priceText": "Price", {}}}}},
       "children": [{{"name": "Gauge", "scale": [1.6, 0, 1]}},
                    {{"name": "Price", "scale": 0.01, "components": {{"WorldCanvas": {{}},
                      "CanvasRect": {{"size": [200, 100]}}, "Label": {{}}}}}}]}})",
                       spot);
}

class CreateAreaTest : public PadTest
{
protected:
    // Writes the tuning table before the scene is loaded, since the node refers to it by name. The
    // first cost, three bills, is the price of the build; the next two, 9 and 20, belong to the
    // higher grades.
    void Load(std::string_view spot, bool isFollowingMode = false)
    {
        assets.Write("design/test_machine.json", R"({
            "cost": [{"cost": [{"itemType": "Money", "itemCount": 3}]}, {"cost": [{"itemType": "Money", "itemCount": 9}]},
                     {"cost": [{"itemType": "Money", "itemCount": 20}]}],
            "_delay": [2, 2, 2], "_maxValue": [6, 6, 6]})");
        LoadPads(MachineSpot(spot), 1, isFollowingMode);
    }

    CoffeeMachineNode& Node() { return At<CoffeeMachineNode>("Stage/Node"); }
    CoffeeMachine& Machine() { return At<CoffeeMachine>("Stage/Node/Machine"); }
};

} // namespace

TEST_F(CreateAreaTest, AStationThatStandsFromTheStartTakesItsGradeAndLevel)
{
    // No money and no player are involved: one frame is enough for the node, the machine and the
    // grade model to agree on grade 2 and for the spot to disappear.
    Load(R"("isCreated": true, "createGrade": 2)");
    Step();
    EXPECT_EQ(Node().grade, 2);
    EXPECT_EQ(Machine().Level(), 2) << "the machine reads its tuning by the grade it stands at";
    EXPECT_TRUE(IsActive("Stage/Node/Machine"));
    EXPECT_TRUE(IsActive("Stage/Node/Grade2"));
    EXPECT_FALSE(IsActive("Stage/Spot"));
}

TEST_F(CreateAreaTest, ABoughtMachineEndsItsTutorialStepAndOffersItsUpgrade)
{
    Load(R"("isCreated": false)");
    Guide().SetGuideIndex(3);
    // Exactly the price, so the purchase completes and nothing is left for the upgrade.
    Game().SetMoney(3);
    MoveTo(kZero);
    // Three bills a tenth apart, and the last one's flight of a fifth.
    RunFor(0.5f);
    EXPECT_EQ(Guide().GuideIndex(), 4) << "the last bill has landed";
    EXPECT_EQ(Node().grade, 0);
    // The guide and the grade have already changed when the last bill lands; the visible station
    // and the upgrade pad are checked after this further wait.
    RunFor(0.2f);
    EXPECT_TRUE(IsActive("Stage/Node/Machine"));
    EXPECT_TRUE(IsActive("Stage/Node/Grade0"));
    EXPECT_TRUE(Node().isCreated);
    // Either state passes: the flag is still set, or the machine already holds an ingredient.
    EXPECT_TRUE(Machine().firstCreate || Machine().Ingredients().Count() > 0);
    EXPECT_FALSE(IsActive("Stage/Spot"));
    EXPECT_TRUE(IsActive("Stage/Upgrade"));
    EXPECT_FALSE(ThePlayer().isAreaEnter);
}

// In following mode the upgrade pad waits for the camera's move. Killing that tween must not lose
// the offer, so it may not depend on the move reaching its end.
TEST_F(CreateAreaTest, TheUpgradeIsOfferedEvenWhenTheCameraMoveIsCutShort)
{
    Load(R"("isCreated": false)", true);
    Game().SetMoney(3);
    MoveTo(kZero);
    // The frame limit turns a purchase that never completes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 60 && !Node().isCreated; ++frame)
        Step();
    ASSERT_TRUE(Node().isCreated);
    ASSERT_FALSE(IsActive("Stage/Upgrade")) << "the camera is on its way";
    Tweens::Kill(Singletons::followCamera->Transform());
    RunFor(0.5f);
    EXPECT_TRUE(IsActive("Stage/Upgrade"));
}

TEST_F(CreateAreaTest, ARestoredPaidSpotPutsTheStationUpQuietly)
{
    Load(R"("isCreated": false)");
    // A remaining price of 0 counts as paid. The checks follow without a Step, so the station, its
    // first grade and the upgrade pad must all be in place when SetPrice returns.
    At<CreateArea>("Stage/Spot").SetPrice({{ItemType::Money, 0}});
    EXPECT_EQ(Node().grade, 0);
    EXPECT_EQ(Machine().Level(), 0);
    EXPECT_TRUE(IsActive("Stage/Node/Machine"));
    EXPECT_TRUE(IsActive("Stage/Node/Grade0"));
    EXPECT_FALSE(IsActive("Stage/Spot"));
    EXPECT_TRUE(IsActive("Stage/Upgrade"));
}

TEST_F(CreateAreaTest, ABuiltStationPopsUpAndSettlesAtItsSizeButARestoredOneStandsStill)
{
    Load(R"("isCreated": false)");
    Transform& node = Node().Transform();
    // A size other than one shows whether the animation returns to the node's own scale or merely
    // to 1.
    node.SetLocalScale(Vec3(1.5f));
    Game().SetMoney(3);
    MoveTo(kZero);
    for (int frame = 0; frame < 120 && !Node().isCreated; ++frame)
        Step();
    ASSERT_TRUE(Node().isCreated);
    // The loop stopped on the frame in which the station was built, so this sees the start of the
    // animation: below 0.75 for a size of 1.5.
    EXPECT_LT(node.LocalScale().x, 1.5f * 0.5f) << "it starts small";
    // Keeps the peak over sixty frames. It has to pass 1.65, a tenth above the size, before the
    // scale settles at 1.5 again.
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        largest = std::max(largest, node.LocalScale().x);
        EXPECT_GT(node.LocalScale().x, 0) << frame;
    }
    EXPECT_GT(largest, 1.5f * 1.1f) << "it springs past its size";
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(1.5f)));

    Load(R"("isCreated": false)");
    At<CreateArea>("Stage/Spot").SetPrice({{ItemType::Money, 0}});
    Step();
    // Node is looked up again here, since the reference above was taken from the scene loaded
    // first. One frame after the restore the scale is already 1, with no pop-up under way.
    EXPECT_THAT(Node().Transform().LocalScale(), IsNear(kOne));
}

TEST_F(CreateAreaTest, TheBuildSpotShowsWhatItsMachineMakes)
{
    // Writes its own table with a single grade and loads its own scene, because the icon belongs
    // to the build spot template, which MachineSpot does not use.
    assets.Write("design/test_machine.json", R"({"cost": [{"cost": [{"itemType": "Money", "itemCount": 3}]}],
                                                 "_delay": [2], "_maxValue": [6]})");
    // The machine is set to make doughnuts, and the icon has to follow that setting through the
    // node that the spot refers to.
    LoadPads(R"(
      {"name": "Node", "position": [0, 0, 4], "components": {"CoffeeMachineNode": {
          "coffeeMachine": "Machine", "coffeeMachineData": "test_machine", "createObject": "Machine",
          "createArea": "/Stage/Spot"}},
       "children": [{"name": "Machine", "template": "stations/coffee_machine", "active": false,
                     "components": {"CoffeeMachine": {"_ingredientType": "Doughnut"}}}]},
      {"name": "Spot", "template": "stages/build_spot", "components": {
        "CreateArea": {"_node": "/Stage/Node", "slide": "Face/Gauge", "priceText": "Face/Price"}}})");
    Step();
    // Stops the test if the icon is hidden, before its sprite is compared.
    ASSERT_TRUE(IsActive("Stage/Spot/Face/Icon"));
    EXPECT_EQ(At<CanvasImage>("Stage/Spot/Face/Icon").Sprite(), Resources::Load<Sprite>("doughnut"));
    EXPECT_FALSE(IsActive("Stage/Spot/Face/Icon/Badge")) << "a build is no upgrade";
}
