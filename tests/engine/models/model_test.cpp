/*
 * Builds meshes from small JSON models and checks their geometry, grouping, colours, sharing and
 * error messages. Build takes part entries, writes them as models/test.json, restarts the world
 * and hands back the loaded mesh. Survey measures the solid triangles of such a mesh, while
 * ColorsOf reduces its vertices to a set of colours. The Paint tests load scenes or copy templates
 * instead and look at the model and tint that their renderers end up with.
 */
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/models/paint.h"
#include "tests/support/allocation_count.h"
#include "tests/support/world_test.h"

#include <map>
#include <set>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace
{

/// What the solid triangles of a mesh add up to.
struct Survey
{
    explicit Survey(const Mesh& mesh)
    {
        for (size_t i = 0; i < mesh.solid.size(); i += 3)
            Add({mesh.vertices[mesh.solid[i]], mesh.vertices[mesh.solid[i + 1]], mesh.vertices[mesh.solid[i + 2]]});
    }

    void Add(const std::array<MeshVertex, 3>& corners)
    {
        const auto& [a, b, c] = corners;
        // The signed volume of the tetrahedron between the origin and the triangle. Over a closed
        // surface the excess cancels out, so it does not matter where the mesh stands, and
        // triangles wound the wrong way count against the sum.
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
        const Vec3 facing = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        for (size_t i = 0; i < 3; ++i)
        {
            // A cosine: 1 where the normal stands square on its triangle, 0.5 at 60 degrees, below
            // 0 where it points inwards.
            worstNormal = std::min(worstNormal, glm::dot(facing, corners[i].normal));
            const size_t from = Weld(corners[i].position);
            const size_t to = Weld(corners[(i + 1) % 3].position);
            // Two triangles that share an edge use the same key, smaller index first. If both are
            // wound alike they walk it in opposite directions, and +1 and -1 leave 0; at a hole a
            // remainder stays.
            edges[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }

    size_t Weld(Vec3 point)
    {
        // Vertices at one place may differ in normal or colour, so corners are matched by
        // position. A new point gets the old length of the list as its index, which is where it is
        // then added.
        const size_t index =
            std::ranges::find_if(points, [&](Vec3 known) { return glm::distance(known, point) < 1e-4f; }) -
            points.begin();
        if (index == points.size())
            points.push_back(point);
        return index;
    }

    /// In a closed surface every edge is walked once in each direction.
    bool IsClosed() const
    {
        return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
    }

    float volume = 0;
    float worstNormal = 1;
    std::vector<Vec3> points;
    std::map<std::pair<size_t, size_t>, int> edges;
};

std::set<ColorBytes> ColorsOf(const Mesh& mesh)
{
    std::set<ColorBytes> colors;
    for (const MeshVertex& vertex : mesh.vertices)
        colors.insert(vertex.color);
    return colors;
}

constexpr ColorBytes kRed{255, 0, 0, 255};
constexpr ColorBytes kGreen{0, 255, 0, 255};
constexpr ColorBytes kBlue{0, 0, 255, 255};

class ModelTest : public WorldTest
{
protected:
    /// `parts` are the entries of a model's list.
    const Mesh& Build(const std::string& parts)
    {
        // Repeated calls overwrite the same file and load the same name, hence the restart between
        // writing and loading. The mesh belongs to the model of this run, so finish with it before
        // building again.
        assets.Write("models/test.json", R"({"parts": [)" + parts + "]}");
        Restart();
        return Resources::Load<Model>("test")->Shape();
    }
};

TEST_F(ModelTest, PrimitivesAreClosedFaceOutwardsAndHaveTheirVolume)
{
    // Volumes follow from the sizes: a capsule of radius 1 and length 2 holds 4/3 pi + 2 pi = 10/3
    // pi. A radius that is too large is cut to what fits, so "round" 5 turns a box of 2 into a
    // ball of radius 1. The two outlines run in opposite directions, and both must come out facing
    // outwards.
    const std::pair<std::string, float> shapes[]{
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [1, 2, 3], "round": 0.1)", 5.95f},
        {R"("box": [2, 2, 2], "round": 5)", 4 * kPi / 3},
        {R"("box": [2, 1, 2], "round": 1, "bevel": 0)", kPi},
        {R"("box": [1, 1, 1], "round": 0.1, "stretch": [0, 1, 2])", 5.95f},
        {R"("cylinder": [1, 2])", 2 * kPi},
        {R"("cylinder": [1, 3], "top": 0)", kPi},
        {R"("cylinder": [1, 0.2], "round": 0.1)", 0.6f},
        {R"("cylinder": [1, 1], "arc": 90)", kPi / 4},
        {R"("sphere": [1, 0.5, 1.5])", kPi},
        {R"("sphere": 1, "dome": 90, "arc": 270)", kPi / 2},
        {R"("capsule": 1, "from": [1, 1, 1], "to": [1, -1, 1])", 10 * kPi / 3},
        {R"("torus": [2, 1], "arc": 180)", 2 * kPi * kPi},
        {R"("lathe": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "round": 0.1)", 5 * kPi},
        {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], "depth": 1, "bevel": 0.05)", 3},
        {R"("outline": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 1, "round": 0.1, "bevel": 0.1)",
         2.96f},
    };
    for (const auto& [shape, volume] : shapes)
    {
        SCOPED_TRACE(shape);
        // The mirror adds a second copy, and reflection reverses winding. Were its triangles not
        // turned back, the two volumes would cancel to about 0.
        const Survey survey(
            Build(R"({"color": "#FFF", "at": [9, 0, 0], "turn": [10, 20, 30], "mirror": "X", )" + shape + "}"));
        EXPECT_TRUE(survey.IsClosed());
        // Half, for one of the two copies. The 4 % allows for flat facets on round shapes: a
        // volume of 6 may miss by 0.24.
        EXPECT_NEAR(survey.volume / 2, volume, volume * 0.04f);
        EXPECT_GT(survey.worstNormal, 0.5f);
    }
}

TEST_F(ModelTest, CopiesLandWhereTheyAreSent)
{
    // The box of 2 stands on the floor: -1 to 1 in x and z, 0 to 2 in y. Repeats are centred in x
    // and z but stack upwards, so three at steps of 10 reach from -11 to 11, and two in y end at
    // 12. "stretch" adds to the size, 2 + 2 being 4 wide. "out" follows the turn but is not
    // scaled: 5 less and plus 2 gives 3 to 7.
    const std::tuple<std::string, Vec3, Vec3> placements[]{
        {R"("at": [[1, 0, 0], [0, 3, 0]])", {-1, 0, -1}, {2, 5, 1}},
        {R"("repeat": [3, 2, 2], "step": 10)", {-11, 0, -6}, {11, 12, 6}},
        {R"("at": [0, 0, 5], "ring": 4)", {-6, 0, -6}, {6, 2, 6}},
        {R"("at": [3, 0, 5], "mirror": "Z")", {2, 0, -6}, {4, 2, 6}},
        {R"("scale": 2, "out": 5, "turn": [0, 90, 0])", {3, 0, -2}, {7, 4, 2}},
        {R"("stretch": [2, 1, 0])", {-2, 0, -1}, {2, 3, 1}},
    };
    for (const auto& [placement, min, max] : placements)
    {
        const Bounds bounds = Build(R"({"parts": [{"box": 2}], "color": "#FFF", )" + placement + "}").bounds;
        EXPECT_THAT(bounds.min, IsNear(min)) << placement;
        EXPECT_THAT(bounds.max, IsNear(max)) << placement;
    }
}

TEST_F(ModelTest, PartsTakeTheirFinishFromTheirGroup)
{
    const Mesh& mesh = Build(R"({"shading": "Unlit", "shadow": false, "color": "#F00", "parts": [
        {"box": [1, 0, 1], "repeat": [2, 1, 2], "step": 1, "color": ["#0F0", "#00F"]},
        {"box": 1, "shadow": true},
        {"box": [1, 0, 1], "opacity": 0.5}]})");

    // A box has 12 triangles, but one of height 0 is a flat tile with 2, so the four tiles give 8.
    EXPECT_EQ(mesh.solid.size(), 12 * 3);
    ASSERT_EQ(mesh.shadowless.size(), 8 * 3);
    ASSERT_EQ(mesh.translucent.size(), 2 * 3);
    EXPECT_EQ(mesh.vertices[mesh.translucent[0]].color, (ColorBytes{255, 0, 0, 128}));
    EXPECT_EQ(mesh.vertices[mesh.translucent[0]].shading, Shading::Unlit);
    // Six indices make up one tile. The colours alternate in both directions like a chessboard, so
    // tiles 1 and 2 are both blue; a running count would make tile 2 green.
    const auto tile = [&](size_t index) { return mesh.vertices[mesh.shadowless[index * 6]].color; };
    EXPECT_THAT((std::array{tile(0), tile(1), tile(2), tile(3)}), ElementsAre(kGreen, kBlue, kBlue, kGreen));
}

TEST_F(ModelTest, AnIncludeRecoloursOnlyItself)
{
    // Nothing below names this palette, yet "main" is found in it, so shared.json supplies the
    // colours a model does not set itself.
    assets.Write("palettes/shared.json", R"({"main": "#F00"})");
    assets.Write("models/seat.json", R"({"colors": {"cloth": "main"}, "parts": [{"box": 1, "color": "cloth"}]})");

    EXPECT_THAT(ColorsOf(Build(R"({"model": "seat", "colors": {"main": "#00F"}}, {"model": "seat"})")),
                UnorderedElementsAre(kBlue, kRed));
    EXPECT_THAT(ColorsOf(Build(R"({"model": "seat", "colors": {"cloth": "main+100 #0F0"}})")), ElementsAre(kGreen));
    // Halfway from red to white gives 186 and not 128, since 255 * 0.5^(1/2.2) is about 186:
    // shades are mixed in linear light.
    EXPECT_THAT(ColorsOf(Build(R"({"box": 1, "color": "main+50"}, {"box": 1, "color": "main-100"})")),
                UnorderedElementsAre(ColorBytes{255, 186, 186, 255}, ColorBytes{0x3A, 0x1A, 0x3A, 255}));
}

TEST_F(ModelTest, PaintRecoloursWhatIsBelowItAndSharesEqualMeshes)
{
    assets.Write("palettes/night.json", R"({"main": "#00F"})");
    assets.Write("models/seat.json", R"({"colors": {"cloth": "#F00"},
                                         "parts": [{"box": 1, "color": "main"}, {"box": 1, "color": "cloth"}]})");
    // A model with a tint keeps its white mesh and takes the painted colour through its renderer,
    // so it needs no recoloured copy.
    assets.Write("models/leg.json", R"({"tint": "main", "parts": [{"box": 1, "color": "#FFF"}]})");
    assets.Write("templates/seat.json", R"({"components": {"ModelRenderer": {"model": "seat"}}})");
    LoadScene(R"([{"name": "Cafe", "components": {"Paint": {"colors": "night"}}, "children": [
        {"name": "A", "template": "seat", "active": false},
        {"name": "B", "template": "seat", "components": {"Paint": {"colors": {"cloth": "#0F0"}}}},
        {"name": "C", "template": "seat", "components": {"Paint": {"colors": {"unused": "#0F0"}}}},
        {"name": "Leg", "components": {"ModelRenderer": {"model": "leg"}}}]}])");

    const auto model = [](std::string_view path) { return At<ModelRenderer>(path).Model(); };
    EXPECT_THAT(ColorsOf(model("Cafe/A")->Shape()), UnorderedElementsAre(kBlue, kRed));
    EXPECT_THAT(ColorsOf(model("Cafe/B")->Shape()), UnorderedElementsAre(kBlue, kGreen));
    // C paints a colour the seat does not use, so its result equals A's and both hold the same
    // model.
    EXPECT_EQ(model("Cafe/C"), model("Cafe/A"));
    EXPECT_EQ(model("Cafe/Leg"), Resources::Load<Model>("leg"));
    EXPECT_EQ(At<ModelRenderer>("Cafe/Leg").Tint().Bytes(), kBlue);
    EXPECT_EQ(Scene::Instantiate(*Scene::Find("Cafe")).Find("B")->Get<ModelRenderer>()->Model(), model("Cafe/B"));
}

TEST_F(ModelTest, ATemplatePaintedAheadMakesItsFirstCopyAsCheapAsTheNext)
{
    assets.Write("models/seat.json", R"({"colors": {"cloth": "#F00"},
                                         "parts": [{"box": 1, "color": "main"}, {"box": 1, "color": "cloth"}]})");
    assets.Write("models/leg.json", R"({"tint": "main", "parts": [{"box": 1, "color": "#FFF"}]})");
    // A plain one of the same shape, whose copy warms the scene's own lists.
    assets.Write("templates/plain.json", R"({"components": {"Paint": {}}, "children": [
        {"name": "Seat", "components": {"ModelRenderer": {"model": "seat"}}, "children": [
            {"name": "Leg", "components": {"ModelRenderer": {"model": "leg"}}}]},
        {"name": "Cushion", "components": {"Paint": {}}, "children": [
            {"name": "Seat", "components": {"ModelRenderer": {"model": "seat"}}}]}]})");
    assets.Write("templates/guest.json", R"({"template": "plain", "components": {"Paint": {"colors": {"main": "#00F"}}},
        "overrides": {"Cushion": {"components": {"Paint": {"colors": {"cloth": "#0F0"}}}}}})");
    LoadScene("[]");
    Scene::Instantiate(*SceneReader::FindTemplate("plain"));
    const Ref<Object> guest = SceneReader::FindTemplate("guest");
    const Asset<Model> seat = Resources::Load<Model>("seat");

    // Has to come before the first copy, which would otherwise build the recoloured models itself.
    Paint::Prepare(*guest);
    EXPECT_EQ(guest->Find("Cushion/Seat")->Get<ModelRenderer>()->Model(), seat) << "the template stays as it is";

    const auto copyCost = [&] {
        const int64_t before = AllocationCount();
        Scene::Instantiate(*guest);
        return AllocationCount() - before;
    };
    // Building the models would cost some fifty times a copy; the scene's lists may still grow a step in either.
    const int64_t first = copyCost();
    EXPECT_LT(first, 2 * copyCost()) << "the first copy built its models";
    Object& copy = Scene::Instantiate(*guest);
    EXPECT_THAT(ColorsOf(copy.Find("Seat")->Get<ModelRenderer>()->Model()->Shape()), UnorderedElementsAre(kBlue, kRed));
    EXPECT_THAT(ColorsOf(copy.Find("Cushion/Seat")->Get<ModelRenderer>()->Model()->Shape()),
                UnorderedElementsAre(kBlue, kGreen));
    EXPECT_EQ(copy.Find("Seat/Leg")->Get<ModelRenderer>()->Tint().Bytes(), kBlue);
}

TEST_F(ModelTest, BadDataNamesFileAndField)
{
    // Build puts the entry into a list, so the paths begin with parts[0]. The opening quote is
    // missing here because the check below adds it.
    const std::pair<std::string, std::string> faults[]{
        {R"({"cube": 1})", R"(parts[0]": a part needs one of: box)"},
        {R"({"parts": [{"sphere": 1, "round": 1}]})", R"(parts[0].parts[0].round": unknown field)"},
        {R"({"box": 1, "color": "mauve"})", R"(parts[0].color": there is no colour "mauve")"},
        {R"({"box": 1, "color": "gold-"})", R"(parts[0].color": expected a shade)"},
        {R"({"box": 1, "colors": "dusk"})", R"(parts[0].colors": there is no palettes/dusk.json)"},
        {R"({"box": 1, "scale": [1, 0, 1]})", R"(parts[0].scale": cannot be 0)"},
        {R"({"box": 1, "repeat": [999, 999, 999], "step": 1})", R"(parts[0].repeat": makes more)"},
        {R"({"lathe": [[1, 0], [1, 0]]})", R"(parts[0].lathe": needs two points)"},
        {R"({"outline": [[0, 0], [3, 1], [3, 0], [0, 2]]})", R"(parts[0].outline": must go once round)"},
        {R"({"model": "nothing"})", R"(parts[0].model": there is no models/nothing.json)"},
        {R"({"model": "test"})", R"(parts[0].model": models/test.json includes itself)"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Build(fault.first); },
                    testing::ThrowsMessage<DataError>(HasSubstr("models/test.json, field \"" + fault.second)));

    // The colour is read while the scene loads, so a bad one stops the load and is not left for
    // the first use.
    EXPECT_THAT([&] { LoadScene(R"([{"name": "A", "components": {"Paint": {"colors": {"main": "mauve"}}}}])"); },
                testing::ThrowsMessage<DataError>(HasSubstr("Paint.colors.main\": there is no colour")));
}

} // namespace
