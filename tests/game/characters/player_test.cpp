#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "game/characters/player.h"
#include "game/stations/item.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

constexpr float kHeight = 0.3f;
constexpr int kItems = 8;

class PlayerTest : public CafeTest
{
protected:
    void LoadPlayer()
    {
        std::string items;
        for (int i = 0; i < kItems; ++i)
            items += fmt::format(R"(, {{"name": "Item{}", "components": {{"Item": {{}}}}}})", i);
        LoadCafe("", "", items);
        player = &game->Player();
    }

    /// Item `index`, made a good of `kind`.
    static Item& Good(int index, ItemType kind)
    {
        Item& item = At<Item>(fmt::format("Item{}", index));
        item.itemType = kind;
        item.itemSizeY = kHeight;
        return item;
    }

    /// Hands `count` goods over as the stations do, one landing after another.
    void Give(int count, ItemType kind)
    {
        for (int i = 0; i < count; ++i)
            player->GetItem(Good(player->GetItems().Count(), kind), 0);
        game->ItemChange.Raise();
    }

    /// Takes the top item as the counters do.
    void TakeTop()
    {
        CarriedStack::Items& items = player->GetItems();
        items.Last()->Owner().SetActive(false);
        items.RemoveAt(items.Count() - 1);
        player->ItemReposition(0);
    }

    bool IsMaxShown() const { return Scene::Find("Player/Max")->IsActive(); }

    Player* player = nullptr;
};

TEST_F(PlayerTest, GoodsPileUpByTheirHeightsAndPackagesSitHigherAndFurtherForward)
{
    struct Case
    {
        ItemType kind;
        Vec3 shift;
    };
    for (const Case& each : {Case{ItemType::Coffee, kZero}, Case{ItemType::CoffeePackage2, {0, 0.2f, 0.3f}}})
    {
        LoadPlayer();
        Give(3, each.kind);
        EXPECT_EQ(game->ItemCount().Get(each.kind), 3);
        EXPECT_FLOAT_EQ(player->ThisAnimator().GetFloat("Carry"), 1);
        for (int i = 0; i < 3; ++i)
        {
            const Object& good = At<Item>(fmt::format("Player/Carry/Item{}", i)).Owner();
            EXPECT_THAT(good.LocalPosition(), IsNear(Vec3(0, kHeight * static_cast<float>(i), 0) + each.shift));
        }
    }
}

TEST_F(PlayerTest, ABillGoesIntoTheWalletAndNeverOntoTheStack)
{
    LoadPlayer();
    game->SetMoney(10);
    player->GetItem(Good(0, ItemType::Money), 0);
    EXPECT_EQ(game->Money(), 11) << "one money unit";
    player->GetMoneyForOffset(Good(1, ItemType::Money), 5);
    EXPECT_EQ(game->Money(), 16);
    EXPECT_TRUE(player->GetItems().IsEmpty());
    EXPECT_FALSE(game->ItemCount().Contains(ItemType::Money));

    // A wallet near its limit stops there instead of wrapping round.
    game->SetMoney(INT32_MAX - 3);
    player->GetMoneyForOffset(Good(2, ItemType::Money), 1000);
    EXPECT_EQ(game->Money(), INT32_MAX);
    player->GetItem(Good(3, ItemType::Money), 0);
    EXPECT_EQ(game->Money(), INT32_MAX);
}

TEST_F(PlayerTest, TheMaxMarkerShowsOverAFullStack)
{
    LoadPlayer();
    ASSERT_EQ(player->MaxCount(), 5);
    Give(4, ItemType::Coffee);
    RunFor(0.15f);
    EXPECT_FALSE(IsMaxShown());
    Give(1, ItemType::Coffee);
    RunFor(0.15f);
    EXPECT_TRUE(IsMaxShown());
    TakeTop();
    RunFor(0.15f);
    EXPECT_FALSE(IsMaxShown());

    // A table's cups may come to more than the capacity; they leave the marker as it was.
    for (const bool shown : {false, true})
    {
        LoadPlayer();
        Scene::Find("Player/Max")->SetActive(shown);
        Give(7, ItemType::EmptyCup);
        RunFor(0.15f);
        EXPECT_EQ(IsMaxShown(), shown);
    }
}

TEST_F(PlayerTest, TidyingDropsWhatWentAwayAndLeavesAFlightToItself)
{
    LoadPlayer();
    Give(3, ItemType::Coffee);
    // Someone else put the middle one back in its pool.
    const Ref<Item> bottom = player->GetItems()[0];
    player->GetItems()[1]->Owner().SetActive(false);
    RunFor(0.15f);
    ASSERT_EQ(player->GetItems().Count(), 2);
    EXPECT_THAT(player->GetItems()[1]->Owner().LocalPosition(), IsNear(Vec3(0, kHeight, 0)));

    // One still on its way in keeps its course, but is put at its height.
    Object& flying = Good(3, ItemType::Coffee).Owner();
    flying.SetPosition({3, 5, 3});
    Tweens::Move(flying, {4, 5, 4}, 10);
    player->GetItem(*flying.Get<Item>(), 0);
    const Vec3 before = flying.LocalPosition();
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(flying.LocalPosition().y, 2 * kHeight);
    EXPECT_NE(flying.LocalPosition().x, 0) << testing::PrintToString(before);

    // While the stack sways, tidying waits.
    player->isStackItemsMove = true;
    bottom->Owner().SetLocalPosition({1, 1, 1});
    RunFor(0.15f);
    EXPECT_THAT(bottom->Owner().LocalPosition(), IsNear(Vec3(1, 1, 1)));
}

} // namespace
