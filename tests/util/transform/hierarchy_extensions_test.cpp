/*
 * Checks the helpers that search an object's children and descendants and that set or test layers.
 * The tests share one small tree, built so that the helpers have something to disagree on: a name
 * that occurs twice among the children, an inactive branch, and a name found only further down.
 * Results are compared with those of the engine's own search by path.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/scene/scene.h"
#include "tests/support/world_test.h"
#include "util/transform/hierarchy_extensions.h"

namespace Quillet::Util
{
namespace
{

using Names = std::vector<std::string>;

class HierarchyTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // One of the two tables is inactive and has a cup of its own. The cup on the counter comes
        // first in the tree and is the one with a CanvasRect.
        LoadScene(R"([{"name": "Cafe", "children": [
            {"name": "Counter", "children": [{"name": "Cup", "components": {"CanvasRect": {}}}]},
            {"name": "Table", "active": false, "children": [{"name": "Cup"}]},
            {"name": "Table"},
            {"name": "Door"}]}])");
    }

    // Looks the object up on every call and dereferences it unchecked, so it needs the scene from
    // SetUp.
    static Engine::Object& Cafe() { return *Engine::Scene::Find("Cafe"); }
};

TEST_F(HierarchyTest, ChildrenByNameDirectOrBelow)
{
    EXPECT_EQ(HierarchyExtensions::GetChildWith(Cafe(), "Door"), Engine::Scene::Find("Cafe/Door"));
    // The cup is a grandchild, out of reach for the direct search but found by the one that goes
    // down the tree.
    EXPECT_FALSE(HierarchyExtensions::GetChildWith(Cafe(), "Cup"));
    EXPECT_EQ(HierarchyExtensions::ShearchChildWith(Cafe(), "Cup"), Engine::Scene::Find("Cafe/Counter/Cup"));
    EXPECT_FALSE(HierarchyExtensions::ShearchChildWith(Cafe(), "Cafe")) << "the object itself is not below it";

    EXPECT_EQ(HierarchyExtensions::GetChildNames(Cafe()), (Names{"Counter", "Table", "Table", "Door"}));
    // The text may stand anywhere in the name: "Counter" and "Door" contain an "o", "Table"
    // doesn't.
    EXPECT_EQ(HierarchyExtensions::GetChildNames(Cafe(), "o", true), (Names{"Counter", "Door"}));
    EXPECT_EQ(HierarchyExtensions::GetChildsWithName(Cafe(), "Table").size(), 2);
    // The flag leaves out inactive children, here the first of the two tables.
    EXPECT_EQ(HierarchyExtensions::GetChildsWithName(Cafe(), "Table", true).size(), 1);
    EXPECT_TRUE(HierarchyExtensions::GetChildsWithName(Cafe(), "Cup").empty());
}

TEST_F(HierarchyTest, FindsByPathOrByNameAsObjectTransformOrComponent)
{
    const Engine::Ref<Engine::Object> cup = Engine::Scene::Find("Cafe/Counter/Cup");
    // Paths start below the given object, so "Cafe" itself isn't part of them.
    EXPECT_EQ(HierarchyExtensions::FindObject(Cafe(), "Counter/Cup"), cup);
    EXPECT_EQ(HierarchyExtensions::FindTransform(Cafe(), "Counter/Cup"), Engine::Ref<Engine::Transform>(*cup));
    EXPECT_EQ(HierarchyExtensions::FindComponent<Engine::CanvasRect>(Cafe(), "Counter/Cup"),
              cup->Get<Engine::CanvasRect>());
    EXPECT_FALSE(HierarchyExtensions::FindObject(Cafe(), ""));
    EXPECT_FALSE(HierarchyExtensions::FindTransform(Cafe(), "Counter/Saucer"));
    // The door exists but has no CanvasRect, and that gives the same empty result as a missing
    // object.
    EXPECT_FALSE(HierarchyExtensions::FindComponent<Engine::CanvasRect>(Cafe(), "Door"));

    // The recursive variants take a bare name and find it at any depth, where the ones above need
    // the path.
    EXPECT_EQ(HierarchyExtensions::FindObjectRecursive(Cafe(), "Cup"), cup);
    EXPECT_EQ(HierarchyExtensions::FindRecursive(Cafe(), "Door"), Engine::Ref<Engine::Transform>(Cafe().Find("Door")));
    EXPECT_EQ(HierarchyExtensions::FindComponentRecursive<Engine::CanvasRect>(Cafe(), "Cup"),
              cup->Get<Engine::CanvasRect>());
    EXPECT_FALSE(HierarchyExtensions::FindRecursive(Cafe(), "Saucer"));
}

TEST_F(HierarchyTest, LayersReachEveryDescendant)
{
    HierarchyExtensions::SetLayerWithChildren(Cafe(), 5);
    // Inactive objects are included, so the hidden table and its cup are checked as well.
    Engine::Scene::ForEachObject(Engine::Include::Inactive,
                                 [](const Engine::Object& object) { EXPECT_EQ(object.Layer(), 5) << object.Path(); });
    // Layers run from 0 to 31. A layer outside is refused with one error for the whole call, not
    // one for each object.
    HierarchyExtensions::SetLayerWithChildren(Cafe(), 32);
    EXPECT_EQ(Cafe().Layer(), 5);
    EXPECT_EQ(TakeErrors().size(), 1);

    // Bit n of the mask stands for layer n, so 0b100000 holds layer 5. For 32 and -1 the answer is
    // false even with every bit set; shifting a 32-bit value by such amounts would be undefined.
    const std::vector<std::tuple<uint32_t, int, bool>> cases{
        {0b100000, 5, true}, {0b100000, 4, false}, {0x80000000, 31, true}, {~0U, 32, false}, {~0U, -1, false},
    };
    for (const auto& [mask, layer, has] : cases)
        EXPECT_EQ(HierarchyExtensions::HasLayer(mask, layer), has) << layer;
}

} // namespace
} // namespace Quillet::Util
