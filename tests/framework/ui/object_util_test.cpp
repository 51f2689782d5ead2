/*
 * Copies templates into the scene and looks them up through ObjectUtil and PrefabLoader. A
 * template is named by its path, or by an id that the loader puts into a path format registered
 * for the component type. A lookup gives the shared template itself, while instantiating gives a
 * new object. Failures log an error and return an empty reference.
 */
#include "engine/scene/scene.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"
#include "framework/ui/object_util.h"
#include "tests/support/world_test.h"

#include <array>
#include <typeindex>

using Engine::BoxTrigger;
using Engine::CapsuleCollider;
using Engine::Object;
using Engine::Ref;
using Quillet::Util::ObjectUtil;
using Quillet::Util::PrefabLoader;
using testing::ElementsAre;

namespace
{

class ObjectUtilTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The child shows whether whole hierarchies are copied and changed, not just the root.
        assets.Write("templates/test/pad.json", R"({"name": "Pad", "components": {"BoxTrigger": {}},
                                                  "children": [{"name": "Price"}]})");
        assets.Write("templates/test/pad_2.json", R"({"name": "Pad2", "components": {"BoxTrigger": {}}})");
        LoadScene(R"([{"name": "Stage"}])");
    }
};

} // namespace

TEST_F(ObjectUtilTest, CopiesATemplateIntoPlace)
{
    const Ref<Object> stage = Engine::Scene::Find("Stage");
    const Engine::Quat turn = Engine::FromEuler({0, 90, 0});
    const Ref<BoxTrigger> pad =
        ObjectUtil::LoadAndInstantiate<BoxTrigger>("test/pad", stage, {1, 2, 3}, {2, 2, 2}, turn);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->Owner().Parent(), stage);
    // Place, scale and turn are relative to the parent, so they are compared with the local
    // values.
    EXPECT_THAT(pad->Owner().LocalPosition(), IsNear(Engine::Vec3(1, 2, 3)));
    EXPECT_THAT(pad->Owner().LocalScale(), IsNear(Engine::Vec3(2)));
    EXPECT_THAT(pad->Owner().LocalEuler(), IsNear(Engine::Vec3(0, 90, 0), 0.01f));
    EXPECT_TRUE(pad->Owner().Find("Price"));

    const Ref<Object> plain = ObjectUtil::Instantiate(&pad->Owner(), nullptr);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Parent());
    // The source is itself a copy scaled to 2. The new object has scale 1, so the call's default
    // scale replaces the source's own.
    EXPECT_THAT(plain->LocalScale(), IsNear(Engine::Vec3(1)));

    ObjectUtil::SafeDestroy(pad);
    // An empty reference is accepted and does nothing.
    ObjectUtil::SafeDestroy(Ref<BoxTrigger>());
    // Destruction takes effect with the step, after which the reference held here tests false.
    Step();
    EXPECT_FALSE(pad);
}

TEST_F(ObjectUtilTest, MakesNothingOfAMissingTemplateOrComponent)
{
    const int before = Engine::Scene::Instance().ObjectCount();
    EXPECT_FALSE(ObjectUtil::Instantiate(nullptr, nullptr));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<BoxTrigger>("test/none", nullptr));
    // Neither failed call may leave a half-made object behind in the scene.
    EXPECT_EQ(Engine::Scene::Instance().ObjectCount(), before);
    EXPECT_THAT(TakeErrors(), ElementsAre("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.",
                                          "[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다."));

    // This template does load, but it has no such component, so a different error names the type
    // that was asked for.
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<CapsuleCollider>("test/pad", nullptr));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: CapsuleCollider"));
}

TEST_F(ObjectUtilTest, FindsTemplatesByIdThroughAPathFormat)
{
    PrefabLoader& loader = PrefabLoader::Instance();
    // No format has been registered for the type yet, so the id cannot become a path.
    EXPECT_FALSE(loader.GetPrefab<BoxTrigger>(2));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 "
                                          "합니다. type: BoxTrigger"));

    const std::array<std::type_index, 1> types{typeid(BoxTrigger)};
    // Types and formats are paired by position. One type with two formats is rejected as a whole,
    // and the valid call below can still register the type.
    const std::array<std::string, 2> twoFormats{"a", "b"};
    loader.AddResourcePathes(types, twoFormats);
    EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다."));

    // The id replaces {0}: 2 becomes test/pad_2, and 5 becomes test/pad_5, which does not exist.
    const std::array<std::string, 1> format{"test/pad_{0}"};
    loader.AddResourcePathes(types, format);
    const Ref<BoxTrigger> pad = loader.GetPrefab<BoxTrigger>(2);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->Owner().Name(), "Pad2");
    EXPECT_EQ(loader.GetPrefab<BoxTrigger>(2), pad);
    // Forgetting the loader's own entries does not destroy the template, and the next lookup
    // arrives at the same object.
    loader.ClearAllPrefabs<BoxTrigger>();
    EXPECT_EQ(loader.GetPrefab<BoxTrigger>(2), pad) << "the same template, found again";

    const Ref<BoxTrigger> copy = ObjectUtil::LoadAndInstantiate<BoxTrigger>(2, Engine::Scene::Find("Stage"));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, pad);

    EXPECT_FALSE(loader.GetPrefab<BoxTrigger>(5));
    EXPECT_THAT(TakeErrors(), ElementsAre("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: BoxTrigger,  "
                                          "path: test/pad_5"));
}

TEST_F(ObjectUtilTest, ChangesTheLayerOfAWholeHierarchy)
{
    const Ref<Object> pad = ObjectUtil::LoadAndInstantiate<BoxTrigger>("test/pad", nullptr)->Owner();
    ObjectUtil::ChangeLayerWithAllChilds(pad, 5);
    EXPECT_EQ(pad->Layer(), 5);
    EXPECT_EQ(pad->Find("Price")->Layer(), 5);
    // A null root is passed over without an error.
    ObjectUtil::ChangeLayerWithAllChilds(nullptr, 5);
}
