/*
 * Checks what the renderer decides to draw, mostly by reading its draw list instead of pixels.
 * Tests place simple models before a game camera and compare the passes of the list: how many draw
 * calls they hold, how many boxes, and which meshes. Equal models share a call, static ones are
 * merged into one mesh, and the shadow pass has rules of its own for what it includes. The camera
 * tests at the end need only a plain world.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "tests/support/allocation_count.h"
#include "tests/support/picture_test.h"

using namespace Engine;

namespace
{

// Six faces of two triangles each.
constexpr int kBoxTriangles = 12;

/// Draw calls and boxes in one pass.
using Cost = std::pair<int, int>;

// Turns triangles back into boxes, so it holds only for passes made of box models. One call with 2
// instances of a box has 36 / 3 * 2 = 24 triangles and gives {1, 2}. An entry that is not a mesh
// draw makes `std::get` throw.
Cost CostOf(const DrawList::Pass& pass)
{
    size_t triangles = 0;
    for (const auto& entry : pass)
        triangles += std::get<MeshDraw>(entry).mesh->solid.size() / 3 * std::get<MeshDraw>(entry).instanceCount;
    return {static_cast<int>(pass.size()), static_cast<int>(triangles / kBoxTriangles)};
}

class GraphicsTest : public PictureTest
{
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // Two models of the same shape under different names, so a test can tell merging of static
        // scenery from sharing of one model.
        for (const char* file : {"models/crate.json", "models/chest.json"})
            assets.Write(file, R"({"parts": [{"box": [1, 1, 1], "color": "#FFF"}]})");
    }

    static ModelRenderer& Place(Vec3 position, std::string_view model = "crate", bool isStatic = false)
    {
        auto& box = Spawn<ModelRenderer>();
        box.SetModel(Resources::Load<Model>(model));
        box.SetStatic(isStatic);
        box.Transform().SetPosition(position);
        return box;
    }

    static const DrawList& ListScreen() { return Graphics::Instance().ListScreen(); }
};

TEST_F(GraphicsTest, FiveThousandEqualModelsCostOneDrawCallAPassAndNoAllocation)
{
    AddGameCamera();
    const DrawStats empty = Draw();
    for (int i = 0; i < 5000; ++i)
        Place(Vec3(Int2(i % 50, i / 50), 0) * 0.02f);

    const DrawStats stats = Draw();
    // One call for the visible pass and one for the shadows; each draws all 5000 boxes, hence the
    // 2 in the triangles too.
    EXPECT_EQ(stats.drawCalls, empty.drawCalls + 2);
    EXPECT_EQ(stats.triangles, empty.triangles + 2 * 5000 * kBoxTriangles);

    const int64_t before = AllocationCount();
    // The draw above has already grown the buffers for this scene, so listing it again must manage
    // with them.
    ListScreen();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(GraphicsTest, DrawsOnlyWhatIsSeenOrThrowsAShadowIntoView)
{
    Camera& camera = AddGameCamera();
    // Hides layer 5 alone. The second case shows that a box on it throws no shadow either.
    camera.SetLayerMask(~(1u << 5));
    const struct
    {
        const char* what;
        Vec3 position;
        int layer, visible, casting;
    } cases[] = {
        {"in view", kZero, 0, 1, 1},
        {"on a hidden layer", kZero, 5, 0, 0},
        {"up towards the sun", Lighting().direction * 15.0f, 0, 0, 1},
        {"towards the sun, but its shadow falls short of the view", {-28, 0, 0}, 0, 0, 0},
        {"far to the side", {30, 0, -25}, 0, 0, 0},
        {"behind the camera", {-40, 0, -50}, 0, 0, 0},
    };
    for (const auto& [what, position, layer, visible, casting] : cases)
    {
        ModelRenderer& box = Place(position);
        box.Owner().SetLayer(layer);
        EXPECT_EQ(CostOf(ListScreen().opaque).second, visible) << what;
        EXPECT_EQ(CostOf(ListScreen().shadows).second, casting) << what;
        // Takes the box out again, so that the next case counts its own box alone.
        box.SetEnabled(false);
    }
}

TEST_F(GraphicsTest, ShadowsComeFromCoarserCastersThatStayInsideTheShapes)
{
    AddGameCamera();
    assets.Write("models/ball.json", R"({"parts": [{"sphere": 0.5, "color": "#FFF"},
        {"cylinder": [0.1, 0.2], "at": [0, 0.5, 0], "color": "#F00", "shadow": false}]})");
    Place(kZero, "ball");
    Place({3, 0, 0}, "ball", true);
    Draw();

    const DrawList& list = ListScreen();
    ASSERT_EQ(list.shadows.size(), 2u);
    for (const auto& entry : list.shadows)
    {
        const Mesh& caster = *std::get<MeshDraw>(entry).mesh;
        // A drawn mesh points to its caster, not the other way round, so the shape is found by
        // searching the visible pass.
        const auto isShape = [&](const auto& drawn) { return std::get<MeshDraw>(drawn).mesh->shadowCaster == &caster; };
        const auto shape = std::find_if(list.opaque.begin(), list.opaque.end(), isShape);
        ASSERT_NE(shape, list.opaque.end());
        const Mesh& drawn = *std::get<MeshDraw>(*shape).mesh;
        EXPECT_LE(caster.solid.size() * 3, drawn.solid.size()) << "a quarter of the triangles, or a little more";
        EXPECT_TRUE(caster.shadowless.empty());
        for (int axis = 0; axis < 3; ++axis)
        {
            // A caster that stuck out of its shape would throw a shadow onto that shape's own
            // surface. The small margin is for rounding.
            EXPECT_GE(caster.bounds.min[axis], drawn.bounds.min[axis] - 1e-5f);
            EXPECT_LE(caster.bounds.max[axis], drawn.bounds.max[axis] + 1e-5f);
        }
    }
}

TEST_F(GraphicsTest, MergedSceneryFollowsWhatHappensToItsParts)
{
    AddGameCamera();
    ModelRenderer& crate = Place({1, 0, 1}, "crate", true);
    ModelRenderer& chest = Place({2, 0, 2}, "chest", true);
    Place({90, 0, 0}, "chest", true);
    // The two near boxes are one merged draw; the chest at 90 is out of view and not listed.
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(1, 2));

    crate.Owner().SetActive(false);
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(1, 1));
    crate.Owner().SetActive(true);
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(1, 2));

    crate.Transform().SetPosition({3, 0, 3});
    // A static part that moves leaves the merged mesh and is drawn by itself, which costs a second
    // call until it has been still for the settling frames.
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(2, 2));
    for (int frame = 0; frame < StaticScenery::kSettlingFrames; ++frame)
        Draw();
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(1, 2));
    // The merged mesh is in world coordinates: the crate's centre at 3 plus half its width gives
    // 3.5. Had the far chest been merged in too, this would be 90.5.
    EXPECT_FLOAT_EQ(std::get<MeshDraw>(ListScreen().opaque[0]).mesh->bounds.max.x, 3.5f);

    crate.SetModel({});
    chest.Owner().Destroy();
    Step();
    EXPECT_EQ(CostOf(ListScreen().opaque), Cost(0, 0));
}

TEST_F(GraphicsTest, TheShadowMapCoversTheFloorInViewAndMovesByWholeTexels)
{
    const Camera& camera = AddGameCamera();
    const auto texelOf = [](Vec3 point) {
        // The projection gives coordinates from -1 to 1, a span of 2, so half the map's size turns
        // them into texels.
        return Vec2(TransformPoint(ListScreen().shadowProjection, point)) * (DrawList::kShadowMapSize / 2.0f);
    };
    const Vec3 spot(3, 0, 7);
    const Vec2 first = texelOf(spot);
    for (int i = 0; i < 20; ++i)
    {
        camera.Transform().SetPosition(camera.Transform().Position() + Vec3(0.37f, 0, -0.113f));
        // However oddly the camera moves, a fixed point must shift by whole texels; a fraction
        // would make shadow edges shimmer.
        const Vec2 shift = texelOf(spot) - first;
        EXPECT_THAT(shift, IsNear(glm::round(shift), 0.01f));
    }

    const Frustum shadowed(ListScreen().shadowProjection);
    for (int x = -60; x < 60; ++x)
        for (int z = -60; z < 60; ++z)
            ASSERT_TRUE(!camera.Sees(Vec3(x, 0, z)) || shadowed.Contains(Vec3(x, 0, z))) << x << ", " << z;
}

struct CameraSeeker : Component
{
    Ref<Camera> found;

    // The seeker comes before the cameras in the scene, so here it asks for one that has yet to
    // wake.
    void Awake() override { found = Camera::Main(); }
};

class CameraTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.componentTypes.Add<CameraSeeker>(); }
};

TEST_F(CameraTest, TheMainCameraIsFoundBeforeItWakesAndMapsTheWorldToPixels)
{
    LoadScene(R"([{"name": "Seeker", "components": {"CameraSeeker": {}}},
                  {"name": "Spare", "components": {"Camera": {"enabled": false}}},
                  {"name": "Main", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90}}}])");
    Camera& camera = At<Camera>("Main");
    // The spare camera comes earlier but is disabled, so it must be passed over.
    EXPECT_EQ(At<CameraSeeker>("Seeker").found, Ref(camera));
    // At 90 degrees and a distance of 10, half the screen's height shows 10 units, or 64 pixels a
    // unit: 360 + 2.5 * 64 = 520 and 640 + 5 * 64 = 960.
    EXPECT_THAT(camera.WorldToScreen({2.5f, 5, 0}), IsNear(Vec2(520, 960), 0.01f));
    EXPECT_FALSE(camera.Sees({0, 0, -20}));
    EXPECT_TRUE(Graphics::CaptureScreen().IsEmpty());

    camera.Owner().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
