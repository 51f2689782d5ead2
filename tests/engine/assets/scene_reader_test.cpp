/*
 * Checks how scenes and templates written as JSON become live objects: values, overrides,
 * references, copies, persistence across loads, and the text of errors. Booth carries fields of
 * many kinds for the reader to fill and records what Awake saw, while Keeper counts frames to show
 * that its routine lives on. Configure registers both types and writes the booth template and the
 * latte recipe that the tests draw on. Scenes go in as text, or by number through
 * scenes/index.json, where the load waits for the end of the frame.
 */
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "tests/support/world_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

enum class Roast
{
    Light,
    // The gap tells a name read as a value from one read as a position: Dark stands second in the
    // list, so a reader that counted would yield 1, not 7.
    Dark = 7,
};

struct Recipe
{
    static constexpr std::string_view kFolder = "settings";

    int beans = 0;

    void Fields(FieldList& fields) { fields("beans", beans); }
};

struct Seat
{
    Ref<Object> chair;
    float height = 0.5f;

    void Fields(FieldList& fields)
    {
        fields("chair", chair);
        fields("height", height);
    }
};

struct Booth : Component
{
    int price = 1;
    // Stays 0 until Awake copies the price, which tells a Booth that never woke from one that woke
    // with a given price.
    int priceAtWake = 0;
    Roast roast = Roast::Light;
    Color paint;
    Seat bestSeat;
    List<Seat> seats;
    OrderedMap<Roast, int> stock;
    Ref<Booth> neighbour;
    Ref<Object> spare;
    Asset<Recipe> recipe;

    void Fields(FieldList& fields) override
    {
        fields("price", price);
        fields("roast", roast);
        fields("paint", paint);
        fields("bestSeat", bestSeat);
        fields("seats", seats);
        fields("stock", stock);
        fields("neighbour", neighbour);
        fields("spare", spare);
        fields("recipe", recipe);
    }

    void Check() const override { Require(price > 0, "price", "must be at least 1"); }
    void Awake() override { priceAtWake = price; }
};

struct Keeper : Component
{
    int ticks = 0;

    void Awake() override
    {
        Owner().MakePersistent();
        StartRoutine(Tick());
    }

    Routine Tick()
    {
        // The count rises after each resumption, so it is 0 until the routine's second turn and
        // then grows by one a frame.
        for (;; ++ticks)
            co_await NextFrame();
    }
};

class SceneReaderTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        setup.componentTypes.Add<Booth, Keeper>();
        assets.Write("settings/latte.json", R"({"beans": 18})");
        assets.Write("templates/booth.json", R"({
            "position": [0, 1, 0],
            "components": {"Booth": {"price": 5, "roast": "Dark", "seats": [{"chair": "Chair"}],
                                     "bestSeat": {"chair": "Chair", "height": 2}}},
            "children": [{"name": "Chair", "scale": 2, "components": {"Booth": {"neighbour": ".."}}}]
        })");
    }
};

TEST_F(SceneReaderTest, OverridesChangeOnlyWhatTheyName)
{
    LoadScene(R"([ // Comments are allowed.
        {"name": "A", "template": "booth", "rotation": [0, 90, 0],
         "components": {"Booth": {"price": 9, "neighbour": "../B", "bestSeat": {"height": 3}, "paint": "#FF000080",
                                  "stock": {"Dark": 2, "Light": 1}, "recipe": "latte"}},
         "overrides": {"Chair": {"position": [0, 0, 1], "components": {"Booth": {"enabled": false}}}}},
        {"name": "B", "template": "booth", "active": false, "components": {"Booth": {"spare": "/A/Chair"}}}
    ])");

    const Booth& a = At<Booth>("A");
    const Ref<Object> chair = Scene::Find("A/Chair");
    // A value of 9 rather than the template's 5 shows that the overrides are in place before Awake
    // runs.
    EXPECT_EQ(a.priceAtWake, 9);
    EXPECT_EQ(a.roast, Roast::Dark);
    EXPECT_EQ(a.paint.Bytes(), (ColorBytes{255, 0, 0, 128}));
    EXPECT_EQ(a.bestSeat.height, 3);
    EXPECT_EQ(a.bestSeat.chair, chair);
    // Entries keep the order of the data, not that of the enum's values: Dark is 7 and Light is 0,
    // yet Dark comes first.
    EXPECT_THAT(a.stock, ElementsAre(std::pair(Roast::Dark, 2), std::pair(Roast::Light, 1)));
    EXPECT_EQ(a.recipe->beans, 18);
    // A stands at (0, 1, 0) and is turned 90 degrees about y, so the chair's local (0, 0, 1)
    // points along x and ends at (1, 1, 0).
    EXPECT_THAT(chair->Position(), IsNear(Vec3(1, 1, 0)));
    EXPECT_EQ(chair->LocalScale(), Vec3(2));
    EXPECT_FALSE(chair->Get<Booth>()->IsEnabled());

    EXPECT_EQ(a.neighbour->price, 5);
    // B is inactive: its fields are filled but Awake has not run, so the copy of the price is
    // still 0.
    EXPECT_EQ(a.neighbour->priceAtWake, 0);
    EXPECT_EQ(a.neighbour->spare, chair);
    EXPECT_EQ(a.neighbour->seats[0].chair, Scene::Find("B/Chair"));
}

TEST_F(SceneReaderTest, ACopyPointsAtItsOwnInsidesAndAtTheSameOutsides)
{
    LoadScene(R"([{"name": "Pool", "components": {"Booth": {"spare": "@booth"}}}])");
    const Ref<Object> original = At<Booth>("Pool").spare;
    // This target lies outside the template, so the copy must share it. The chairs and the
    // neighbour lie inside, so the copy's references must lead to its own objects.
    original->Get<Booth>()->spare = Scene::Find("Pool");

    Object& copy = Scene::Instantiate(*original, Scene::Find("Pool"));
    const Ref<Booth> booth = copy.Get<Booth>();
    EXPECT_EQ(copy.Path(), "Pool/booth");
    EXPECT_EQ(booth->priceAtWake, 5);
    EXPECT_EQ(booth->seats[0].chair, copy.Find("Chair"));
    EXPECT_EQ(booth->bestSeat.chair, copy.Find("Chair"));
    EXPECT_EQ(copy.Find("Chair")->Get<Booth>()->neighbour, booth);
    EXPECT_EQ(booth->spare, Scene::Find("Pool"));
    EXPECT_EQ(original->Get<Booth>()->priceAtWake, 0) << "a template never wakes";
    EXPECT_FALSE(SceneReader::FindTemplate("nothing"));
}

TEST_F(SceneReaderTest, PersistentObjectsAndTheirRoutinesSurviveALoad)
{
    assets.Write("scenes/index.json", R"(["first", "second"])");
    assets.Write("scenes/first.json", R"([{"name": "App", "components": {"Keeper": {}}}, {"name": "Logo"}])");
    assets.Write("scenes/second.json", R"([{"template": "booth"}])");
    world->Start();
    const Ref<Object> logo = Scene::Find("Logo");

    SceneReader::LoadScene(1);
    EXPECT_TRUE(logo) << "the load waits for the end of the frame";
    // The load falls at the end of the first of these frames, and the Keeper's routine still runs
    // in all three.
    Step(3);
    EXPECT_FALSE(logo);
    EXPECT_EQ(At<Booth>("booth").priceAtWake, 5);
    EXPECT_EQ(At<Keeper>("App").ticks, 3);

    SceneReader::LoadScene(2);
    // The index holds scenes 0 and 1, so 2 fails, but only in the frame that carries out the load,
    // and the current scene stays.
    EXPECT_THROW(Step(), DataError);
    EXPECT_TRUE(Scene::Find("booth"));

    EXPECT_EQ(SceneReader::SceneIndex("second"), 1);
    EXPECT_EQ(SceneReader::SceneIndex("third"), std::nullopt);
    const Ref<Object> app = Scene::Find("App");
    ASSERT_TRUE(app->IsPersistent());
    app->MakeTransient();
    SceneReader::LoadScene(0);
    Step();
    EXPECT_FALSE(app) << "a transient object goes with the load";
}

TEST_F(SceneReaderTest, BadDataNamesFileObjectAndField)
{
    assets.Write("templates/hen.json", R"({"children": [{"template": "egg"}]})");
    assets.Write("templates/egg.json", R"({"template": "hen"})");
    // A path that leaves the template leads nowhere, and the error must name the template's file,
    // not the scene's.
    assets.Write("templates/lost.json", R"({"components": {"Booth": {"spare": "/A"}}})");

    // Each pair is a piece of JSON for the body of object A and a part of the message it must
    // raise. The empty seat before the faulty one shows that the index in seats[1] counts from 0
    // and that a missing chair is no error.
    const std::pair<std::string, std::string> cases[] = {
        {R"("position": [0, 0 0])", "scenes/test.json: parse error at line 1"},
        {R"("scale": 1, "scale": 2)", R"(scenes/test.json: the key "scale" stands twice)"},
        {R"("postion": 1)", R"(scenes/test.json, object "/A", field "postion": unknown field)"},
        {R"("position": [1, 2])", R"(field "position": expected 3 numbers, found 2)"},
        {R"("components": {"Bath": {}})", R"(object "/A", field "components.Bath": unknown component)"},
        {R"("components": {"Booth": {"prize": 1}})", R"(field "components.Booth.prize": unknown field)"},
        {R"("components": {"Booth": {"price": 1.5}})", R"(Booth.price": expected a whole number, found 1.5)"},
        {R"("components": {"Booth": {"price": 0}})", R"(object "/A", field "components.Booth.price": must be)"},
        {R"("components": {"Booth": {"roast": "Raw"}})", R"(Booth.roast": "Raw" is not one of: Light, Dark)"},
        {R"("components": {"Booth": {"seats": [{}, {"chair": "X"}]}})", R"(seats[1].chair": "X" leads nowhere)"},
        {R"("components": {"Booth": {"neighbour": "X"}}, "children": [{"name": "X"}])", R"("X" has no Booth)"},
        {R"("components": {"Booth": {"spare": "X"}}, "children": [{"name": "X"}, {"name": "X"}])", "ambiguous"},
        {R"("components": {"Booth": {"recipe": "tea"}})", R"(Booth.recipe": there is no settings/tea.json)"},
        {R"("components": {"Booth": {"spare": "@lost"}})", R"(templates/lost.json, object "lost", field)"},
        {R"("template": "sofa")", R"(field "template": there is no templates/sofa.json)"},
        {R"("template": "booth", "overrides": {"Leg": {}})", R"(field "overrides.Leg": the template has no such)"},
        {R"("template": "hen")",
         R"(templates/egg.json, object "/A/egg", field "template": a template contains itself)"},
    };
    for (const auto& [description, message] : cases)
    {
        const std::string scene = R"([{"name": "A", )" + description + "}]";
        EXPECT_THAT([&] { LoadScene(scene); }, testing::ThrowsMessage<DataError>(HasSubstr(message))) << description;
    }
}

} // namespace

namespace
{

TEST_F(SceneReaderTest, TheWorldCanStartInAnotherSceneThanTheFirst)
{
    assets.Write("scenes/index.json", R"(["first", "second"])");
    assets.Write("scenes/first.json", R"([{"name": "Loading"}])");
    assets.Write("scenes/second.json", R"([{"name": "Showroom"}])");
    Restart();
    // Scenes are numbered from 0 in the order of the index, so 1 opens Showroom and leaves Loading
    // out of the world.
    world->Start(1);
    EXPECT_TRUE(Scene::Find("Showroom"));
    EXPECT_FALSE(Scene::Find("Loading"));
}

} // namespace
