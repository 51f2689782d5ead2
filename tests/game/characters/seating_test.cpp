#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/customer.h"
#include "game/stations/item.h"
#include "game/stations/table.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

/// A table still popping in after its build, with one chair; and a second one, not built yet, with two.
constexpr std::string_view kTables = R"(,
    {"name": "Small", "position": [5, 0, 0], "scale": 0.5, "components": {"Table": {"_itemParent": "Goods", "garbageType": ["Garbage01"]}},
     "children": [{"name": "Goods"}, {"name": "Chair0"}, {"name": "Seat0", "position": [0, 0, -3]}]},
    {"name": "Big", "position": [-5, 0, -6], "active": false, "components": {"Table": {"_itemParent": "Goods", "garbageType": ["Garbage01"]}},
     "children": [{"name": "Goods"}, {"name": "Chair0"}, {"name": "Seat0", "position": [-1.5, 0, 0]},
        {"name": "Chair1"}, {"name": "Seat1", "position": [1.5, 0, 0]}]})";

/// One coffee for each customer.
constexpr std::string_view kCups = R"(,
    {"name": "CupA", "components": {"Item": {}}}, {"name": "CupB", "components": {"Item": {}}},
    {"name": "CupC", "components": {"Item": {}}})";

class SeatingTest : public CafeTest
{
protected:
    void LoadRoom()
    {
        // A long meal, so that a seated customer stays seated while the test looks.
        LoadCafe(R"(, "teaTimePerATea": 100)", kTables,
                 CustomerObject("A") + CustomerObject("B") + CustomerObject("C") + std::string(kCups));
        Singletons::guideManager->SetGuideIndex(12);
        AddTable("Cafe/Small", 1);
        AddTable("Cafe/Big", 2);
    }

    void AddTable(std::string_view path, int chairs)
    {
        Table& table = At<Table>(path);
        for (int i = 0; i < chairs; ++i)
        {
            const std::string chair = fmt::format("{}/Chair{}", path, i);
            const std::string seat = fmt::format("{}/Seat{}", path, i);
            table.chairs.Add(Chair{.chairObject = Scene::Find(chair), .chairTargetTransform = Scene::Find(seat)});
        }
        game->Tables().Add(&table);
    }

    /// A customer that has just paid at the counter, as the counter hands it on.
    static Customer& Paid(std::string_view name)
    {
        Object& object = *Scene::Find(name);
        object.SetActive(true);
        Customer& customer = *object.Get<Customer>();
        // It carries what it bought to the table.
        Item& cup = At<Item>(fmt::format("Cup{}", name));
        cup.Owner().SetParent(static_cast<Object&>(customer.ItemParent()));
        customer.GetItems().Add(cup);
        customer.movement->inPathEnd = true;
        customer.navAgent->SetEnabled(true);
        customer.movement->ChairCheck();
        return customer;
    }

    static bool IsSitting(const Customer& customer) { return customer.ThisAnimator().GetBool("Sit"); }
};

TEST_F(SeatingTest, AChairIsTakenWhenChosenSoNobodyElseGoesForIt)
{
    LoadRoom();
    Table& small = At<Table>("Cafe/Small");
    Customer& a = Paid("A");
    Customer& b = Paid("B");
    EXPECT_EQ(a.chairIndex, 0);
    EXPECT_TRUE(small.chairs[0].isCustomer);
    EXPECT_EQ(b.chairIndex, -1) << "the only chair is A's, though A waits for the table to pop in";

    RunFor(6);
    EXPECT_THAT(a.Transform().Position(), IsNear(small.chairs[0].chairTargetTransform->Position(), 0.01f));
    EXPECT_TRUE(IsSitting(a));
    EXPECT_TRUE(small.customerList.Contains(&a));
    EXPECT_FALSE(small.chairs[0].chairObject->IsActive());
    EXPECT_FALSE(a.navAgent->IsEnabled());
    EXPECT_FALSE(game->Counters()[0]->customerList.Contains(&a)) << "it gave up its place on setting out";
    EXPECT_EQ(b.chairIndex, -1);
    EXPECT_FALSE(IsSitting(b));

    // A new table takes those who wait, one chair each.
    Table& big = At<Table>("Cafe/Big");
    big.Owner().SetActive(true);
    Customer& c = Paid("C");
    RunFor(0.2f);
    EXPECT_EQ(game->selectedTable.Get(), &big);
    RunFor(6);
    EXPECT_EQ(game->selectedTable.Get(), nullptr) << "the full table has started its meal";
    EXPECT_TRUE(IsSitting(b));
    EXPECT_TRUE(IsSitting(c));
    EXPECT_NE(b.chairIndex, c.chairIndex);
    EXPECT_EQ(big.customerList.Count(), 2);
}

TEST_F(SeatingTest, AfterTheMealACustomerWalksOutAndIsPutAway)
{
    LoadRoom();
    Customer& a = Paid("A");
    RunFor(6);
    ASSERT_TRUE(IsSitting(a));

    // What the table does when the meal is over.
    a.chairIndex = -1;
    a.tableIndex = -1;
    a.wavepointIndex = 0;
    a.movement->Exit();
    EXPECT_FALSE(IsSitting(a));
    EXPECT_TRUE(a.ThisAnimator().GetBool("Run"));
    RunFor(10);
    EXPECT_FALSE(a.Owner().IsActive());
}

} // namespace
