/*
 * Checks the life of pooled objects: made hidden under a holder, handed out, given back by hand,
 * all at once or when an effect ends. The fixture registers the component types, writes two small
 * templates and loads a scene whose manager owns item, garbage, star and particle pools. Tests
 * take objects through the manager and then read a pool's free and used lists to see where each
 * object went.
 */
#include "engine/scene/scene.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/game_components.h"
#include "tests/support/world_test.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace
{

/// Notes where its object stood when it appeared.
struct Arrival : Component
{
    // Runs when the object is activated, so it records whether the position had been set by then.
    void OnEnable() override { position = Transform().Position(); }

    // Differs from the place the test asks for, so an object that never appeared cannot pass.
    Vec3 position{-1};
};

class ObjectPoolManagerTest : public WorldTest
{
protected:
    // The cup template names Arrival, so that type has to be registered beside the game's own
    // components.
    void Configure(WorldSetup& setup) override
    {
        AddGameComponents(setup.componentTypes);
        setup.componentTypes.Add<Arrival>();
        assets.Write("templates/cup.json", R"({"components": {"Arrival": {}}})");
        assets.Write("templates/puff.json", R"({"components": {"ParticleEmitter": {"model": "props/star",
            "duration": 0.4, "playOnEnable": true, "hideWhenDone": true, "bursts": [{"time": 0, "count": 4}],
            "lifetime": [0.2, 0.3]}}})");
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        // A pool's index in its array is the number of its kind: coffee is found at 1, and two
        // empty entries put the puff at 2 for BuildEffect. The counts set how many objects exist
        // before the first request.
        LoadScene(R"([{"name": "Pools", "components": {"ObjectPoolManager": {
            "_itemObjectParent": "Items", "_itemObjectPool": [{"prefab": "@cup", "initCount": 0},
                                                              {"prefab": "@cup", "initCount": 2}],
            "_garbageObjectParent": "Garbage", "_garbageObjectPool": [{"prefab": "@cup", "initCount": 1}],
            "_uiEffectObjectParent": "Stars", "_uiEffectObjectPool": [{"prefab": "@cup", "initCount": 1}],
            "_particleObjectParent": "Effects",
            "_particleObjectPool": [{}, {}, {"prefab": "@puff", "initCount": 2}]}},
            "children": [{"name": "Items"}, {"name": "Garbage"}, {"name": "Stars"}, {"name": "Effects"}]},
            {"name": "Elsewhere"}])");
    }

    static ObjectPoolManager& Pools() { return *Singletons::objectPoolManager; }
    static const ObjectPool& Coffee() { return Pools().ItemObjectPool()[1]; }
    static Object& Elsewhere() { return *Scene::Find("Elsewhere"); }
};

TEST_F(ObjectPoolManagerTest, MakesTheFirstObjectsHiddenUnderTheirHolder)
{
    ASSERT_EQ(Coffee().FreeCount(), 2);
    for (Object* object : Coffee().FreeObjects())
    {
        EXPECT_FALSE(object->IsActive());
        EXPECT_EQ(object->Parent(), Scene::Find("Pools/Items"));
    }
}

TEST_F(ObjectPoolManagerTest, HandsOutInOrderAndTakesBackAtTheEnd)
{
    // A copy taken before the first request, since handing out objects changes the free list.
    const std::vector<Object*> first = Coffee().FreeObjects();
    Object& a = Pools().PopFromPool(ItemType::Coffee);
    Object& b = Pools().PopFromPool(ItemType::Coffee);
    EXPECT_EQ(&a, first[0]);
    EXPECT_EQ(&b, first[1]);
    EXPECT_TRUE(a.IsActive());

    // None is free any more: a new one is made and belongs to the kind like the others.
    Object& c = Pools().PopFromPool(ItemType::Coffee);
    EXPECT_EQ(Coffee().UsedCount(), 3);
    EXPECT_EQ(Coffee().FreeCount(), 0);

    // Moved away from its holder, so that giving it back has to restore the parent as well.
    a.SetParent(Elsewhere());
    Pools().PushToPool(ItemType::Coffee, b);
    Pools().PushToPool(ItemType::Coffee, a);
    Pools().PushToPool(ItemType::Coffee, a);
    EXPECT_EQ(Coffee().FreeObjects(), (std::vector{&b, &a})) << "given back twice, it is listed once";
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(a.Parent(), Scene::Find("Pools/Items"));
    EXPECT_EQ(Coffee().UsedObjects(), std::vector{&c});
    // The pool works as a queue: b came back before a, so b leaves first.
    EXPECT_EQ(&Pools().PopFromPool(ItemType::Coffee), &b);
}

// Were the object activated before it was moved, Arrival would note its old place and not (3, 0,
// 4).
TEST_F(ObjectPoolManagerTest, PlacesAnObjectBeforeItAppears)
{
    Object& garbage = Pools().PopFromPool(GarbageType::Garbage01, {3, 0, 4});
    EXPECT_THAT(garbage.Get<Arrival>()->position, IsNear(Vec3(3, 0, 4)));
}

TEST_F(ObjectPoolManagerTest, GivesEverythingBackButTheStarsStillFlying)
{
    Object& cup = Pools().PopFromPool(ItemType::Coffee);
    cup.SetParent(Elsewhere());
    Object& garbage = Pools().PopFromPool(GarbageType::Garbage01, kZero);
    Object& star = Pools().PopFromPool(UIEffectType::Star, kZero);
    Object& forgotten = Pools().PopFromPool(ItemType::Coffee);
    // Takes the object off the pool's lists but leaves it active. Both coffee objects are out at
    // this point, so PushAll can return just the other one, and the free count ends at 1.
    Pools().DestoryPool(ItemType::Coffee, forgotten);

    Pools().PushAll();

    EXPECT_FALSE(cup.IsActive());
    EXPECT_EQ(cup.Parent(), Scene::Find("Pools/Items"));
    EXPECT_FALSE(garbage.IsActive());
    EXPECT_EQ(Coffee().UsedCount(), 0);
    EXPECT_EQ(Coffee().FreeCount(), 1) << "the forgotten cup is on neither list";
    EXPECT_TRUE(forgotten.IsActive());
    EXPECT_TRUE(star.IsActive());
    EXPECT_TRUE(Pools().UiEffectObjectPool()[0].IsUsed(star));
}

TEST_F(ObjectPoolManagerTest, AnEffectThatHasPlayedIsBackInItsPool)
{
    const ObjectPool& builds = Pools().ParticleObjectPool()[static_cast<int>(ParticleType::BuildEffect)];
    // Three at once from a pool of two: one more is made.
    std::vector<Object*> first;
    first.reserve(3);
    for (int i = 0; i < 3; ++i)
        first.push_back(&Pools().PopFromPool(ParticleType::BuildEffect, {float(i), 0, 0}));
    // The emitter lasts 0.4 s, so at 0.2 s all three are still in use; at 0.7 s they have finished
    // and returned without a call from the test.
    RunFor(0.2f);
    EXPECT_EQ(builds.UsedCount(), 3) << "still playing";
    RunFor(0.5f);
    EXPECT_EQ(builds.UsedCount(), 0);
    EXPECT_EQ(builds.FreeCount(), 3);
    for (Object* effect : first)
    {
        EXPECT_FALSE(effect->IsActive());
        EXPECT_EQ(effect->Parent(), Scene::Find("Pools/Effects"));
    }

    // Taken one after the other, effects reuse those objects and make none.
    for (int i = 0; i < 5; ++i)
    {
        Object& effect = Pools().PopFromPool(ParticleType::BuildEffect, kZero);
        EXPECT_NE(std::ranges::find(first, &effect), first.end());
        // Longer than a whole effect, so each one is back before the next is requested.
        RunFor(0.7f);
    }
    EXPECT_EQ(builds.FreeCount() + builds.UsedCount(), 3);

    // One given back by a stage change and taken again at once plays its whole round anew.
    Object& again = Pools().PopFromPool(ParticleType::BuildEffect, kZero);
    Pools().PushAll();
    // The returned object went to the end of the queue behind two others, so three requests are
    // needed to get it out again.
    for (int i = 0; i < 3; ++i)
        Pools().PopFromPool(ParticleType::BuildEffect, kZero);
    RunFor(0.2f);
    // An ending left over from its first use must not return it early; it goes back when the new
    // round is over.
    EXPECT_TRUE(builds.IsUsed(again));
    EXPECT_TRUE(again.IsActive());
    RunFor(0.5f);
    EXPECT_TRUE(builds.IsFree(again));
    EXPECT_EQ(builds.FreeCount(), 3);
}

TEST_F(ObjectPoolManagerTest, TakesAnObjectItNeverMadeAsOneOfItsOwn)
{
    Object& stranger = Scene::Create("Stranger");
    Pools().PushToPool(ItemType::Coffee, stranger);
    EXPECT_TRUE(Coffee().IsFree(stranger));
    // The pool began with two free objects and counts the stranger as a third.
    EXPECT_EQ(Coffee().FreeCount(), 3);
}

} // namespace
