#include "tests/support/world_test.h"
#include "util/pool/object_pool.h"

namespace Quillet::Util
{
namespace
{

/// A pooled cup that remembers how often it was handed out.
class Cup final : public Engine::Component, public IPoolObject
{
public:
    void SetOwnPool(IPoolBase* pool) override { _pool = pool; }
    IPoolBase* OwnPool() const override { return _pool; }
    void OnGenerate() override {}
    void OnGet() override { ++gets; }
    void OnReturn() override {}
    void OnTerminate() override {}

    int gets = 0;

private:
    IPoolBase* _pool = nullptr;
};

class ObjectPoolTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene("[]");
    }
};

TEST_F(ObjectPoolTest, CopiesTheOriginUnderTheParentAndSwitchesThemOff)
{
    Cup& origin = Spawn<Cup>("Cup");
    Engine::Object& shelf = Engine::Scene::Create("Shelf");
    int initialised = 0;
    ObjectPool<Cup> pool(
        origin, shelf, [&](Cup&) { ++initialised; }, 3);

    EXPECT_EQ(initialised, 3);
    ASSERT_EQ(pool.InactiveCount(), 3);
    int children = 0;
    for (const Engine::Object& child : shelf.Children())
    {
        ++children;
        EXPECT_EQ(child.Name(), "Cup");
        EXPECT_FALSE(child.IsActive());
    }
    EXPECT_EQ(children, 3);

    const Engine::Ref<Cup> last = pool.GetInactives().back();
    const Engine::Ref<Cup> cup = pool.Get();
    EXPECT_TRUE(cup == last);
    EXPECT_FALSE(cup->Owner().IsActive()); // the caller switches it on
    EXPECT_EQ(cup->gets, 1);

    cup->Owner().SetActive(true);
    cup->OwnPool()->Return(cup.Get());
    EXPECT_FALSE(cup->Owner().IsActive());
}

TEST_F(ObjectPoolTest, TerminatingDestroysTheCopyAndForgetsOneAlreadyGone)
{
    Cup& origin = Spawn<Cup>("Cup");
    Engine::Object& shelf = Engine::Scene::Create("Shelf");
    ObjectPool<Cup> pool(origin, shelf, 2);
    const Engine::Ref<Cup> first = pool.Get();
    const Engine::Ref<Cup> second = pool.Get();

    second->Owner().Destroy();
    Step();
    ASSERT_FALSE(second);
    pool.Terminate(second);
    pool.Terminate(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Get()->Owner().Parent()->Name(), "Shelf");
}

} // namespace
} // namespace Quillet::Util
