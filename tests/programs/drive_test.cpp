#include "framework/core/extension_method.h"
#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

using nlohmann::json;

namespace
{

class DriveTest : public testing::Test
{
protected:
    std::filesystem::path Data() const { return folder.Path() / "data"; }

    TempFolder folder;
};

TEST_F(DriveTest, ABadCommandIsAnsweredAndChangesNothing)
{
    Driver game(Data(), {"--fps", "24"});
    const json before = game.Do("wait 2");
    EXPECT_EQ(before["time"], 2.0);
    for (const char* command : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1 x", "move 1 1", "draw maybe",
                                "find Nothing", "shot", "shot /no/such/folder/a.png", "\xFF"})
        EXPECT_THAT(game.Ask(command).value("error", ""), testing::Not(testing::IsEmpty())) << command;
    EXPECT_EQ(game.Do("state"), before);
    EXPECT_EQ(game.Do("stats")["frames"], 48);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(DriveTest, TheStoreKeepsItsValuesAndTheirTypesOverARestart)
{
    const std::string values = R"({"Money":7,"name":"라떼","on":true,"rate":2.0})";
    folder.Write("prefs.json", values);
    EXPECT_EQ(Driver(Data(), {"--prefs", folder.Path() / "prefs.json"}).Wait(), 0);
    EXPECT_EQ(Driver(Data()).Do("prefs")["prefs"].dump(), values);
}

TEST_F(DriveTest, BadSceneDataIsOneLineAndAFailure)
{
    folder.Write("assets/scenes/index.json", R"(["cafe"])");
    folder.Write("assets/scenes/cafe.json", R"([{"name": "Pad", "components": {"BoxTrigger": {"size": "big"}}}])");
    Driver game(Data(), {"--assets", folder.Path() / "assets"});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Errors(), "tablehop-drive: scenes/cafe.json, object \"/Pad\", field \"components.BoxTrigger.size\": "
                             "expected a list, found \"big\"\n");
}

TEST_F(DriveTest, TheFirstSceneReadsWellAndPlaysTheSameWhetherDrawnOrNot)
{
    Driver drawn(Data(), {"--size", "180x320"});
    Driver blind(folder.Path() / "other", {"--size", "180x320"});
    const json first = blind.Do("state");
    drawn.Do("draw on");
    EXPECT_EQ(drawn.Do("wait 0.1"), blind.Do("wait 0.1"));
    EXPECT_NE(blind.Do("state")["hash"], first["hash"]);
    EXPECT_EQ(drawn.Do("state")["errors"], 0);

    const json labels = drawn.Do("labels")["labels"];
    EXPECT_FALSE(labels.empty());
    for (const json& label : labels)
        EXPECT_TRUE(label["overflows"] == false && label["missingGlyphs"] == 0) << label;
}

TEST_F(DriveTest, ReadyRunsUntilTheLoadingScreenHasGoneAndTheProfileIsOnTheDisk)
{
    Driver game(Data());
    EXPECT_EQ(game.Do("state")["loading"], true);
    const json ready = game.Do("ready");
    EXPECT_EQ(ready["loading"], false);
    EXPECT_GT(ready["time"], 2.5);
    EXPECT_LT(ready["time"], 4);
    EXPECT_NEAR(game.Do("ready")["time"], ready["time"].get<double>() + 1.0 / 60, 1e-3) << "one frame once it is up";
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);

    // The name is Base64 of "UserData" in UTF-16; so is the content, of the record.
    std::ifstream file(Data() / "VQBzAGUAcgBEAGEAdABhAA==");
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const json record = json::parse(Quillet::Core::ExtensionMethod::DecodeFromBase64(content));
    EXPECT_EQ(record["stage"], 1);
    EXPECT_EQ(record["createTime"], "3/1/2027 12:00:00 PM");
}

TEST_F(DriveTest, BadOptionsAreRefused)
{
    for (const char* option :
         {"--now=2027-02-30T12:00:00", "--now=2027-03-01", "--size=0x5", "--size=720", "--language=Elvish", "--fps=0"})
        EXPECT_GT(Driver(Data(), {option}).Wait(), 0) << option;
}

/// Where the first object with a component of `type` whose path ends with `name` stands, as "X Z" for `walk`.
std::string FloorPointOf(Driver& game, const std::string& type, const std::string& name)
{
    const json found = game.Do("find " + type);
    for (const json& object : found["objects"])
        if (object["path"].get<std::string>().ends_with(name))
            return fmt::format("{} {}", object["position"][0].get<double>(), object["position"][2].get<double>());
    throw std::runtime_error("there is no " + type + " called " + name);
}

TEST_F(DriveTest, TheStickWalksThePlayerToThePileAndTheDoorAndTheCafeComesBackAfterARestart)
{
    Driver game(Data(), {"--size", "180x320"});
    const json start = game.Do("ready");
    EXPECT_EQ(start["stage"], 0);
    EXPECT_EQ(start["money"], 0);
    EXPECT_EQ(start["guideIndex"], 0);
    EXPECT_EQ(start["carried"], json::array());
    EXPECT_EQ(start["player"].size(), 3);

    const json picked = game.Do("walk " + FloorPointOf(game, "MoneyArea", "StarterPile"));
    EXPECT_GT(picked["money"], 0);
    EXPECT_EQ(picked["guideIndex"], 1);
    EXPECT_NE(picked["hash"], start["hash"]);

    game.Do("walk " + FloorPointOf(game, "DoorCreateArea", "DoorSpot"));
    const json built = game.Do("wait 1.5");
    EXPECT_LT(built["money"], picked["money"]);
    EXPECT_EQ(built["guideIndex"], 2);
    EXPECT_EQ(built["progressIndex"], 1);
    EXPECT_GT(built["progress"], 0);
    EXPECT_THAT(game.Ask("walk 500 500").value("error", ""), testing::HasSubstr("cannot be reached"));

    // Losing focus and time passing away are no faults.
    game.Do("focus off");
    game.Do("away 30");
    EXPECT_EQ(game.Do("focus on")["errors"], 0);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);

    Driver again(Data(), {"--size", "180x320"});
    const json restored = again.Do("ready");
    EXPECT_EQ(restored["money"], built["money"]);
    EXPECT_EQ(restored["guideIndex"], 2);
    EXPECT_EQ(restored["progressIndex"], 1);
    EXPECT_EQ(restored["errors"], 0);
}

/// The floor point of the object at `path`, moved by `dx`, `dz`.
std::string FloorPointAt(Driver& game, const std::string& type, const std::string& path, double dx = 0, double dz = 0)
{
    const json found = game.Do("find " + type);
    for (const json& object : found["objects"])
        if (object["path"] == path)
            return fmt::format("{} {}", object["position"][0].get<double>() + dx,
                               object["position"][2].get<double>() + dz);
    throw std::runtime_error("there is no " + type + " at " + path);
}

/// Plays the first cafe up to its coffee machine, and waits there for coffee.
void PlayUpToTheMachine(Driver& game)
{
    game.Do("ready");
    game.Do("walk " + FloorPointOf(game, "MoneyArea", "StarterPile"));
    game.Do("walk " + FloorPointOf(game, "DoorCreateArea", "DoorSpot"));
    game.Do("wait 2");
    game.Do("walk " + FloorPointOf(game, "TableCreateArea", "TableSpot1"));
    // The machine's spot shows once the camera has been to it.
    game.Do("wait 4");
}

TEST_F(DriveTest, AMachinePaidForFromTheFarEdgeOfItsSpotLeavesThePlayerInFrontOfIt)
{
    // The first cafe's machine turns its back to +Z, and the camera looks from -X and -Z. The floor behind the spot is
    // closed, so the player walks on over the spot and stops on its far edge, where the machine would hide him once it
    // stands.
    Driver game(Data(), {"--size", "180x320"});
    PlayUpToTheMachine(game);
    const std::string spot = "StarDucks/Cafe/MachineSpot";
    game.Do("walk " + FloorPointAt(game, "CreateArea", spot, 0, 0.9));
    const json built = game.Do("wait 3");
    ASSERT_EQ(built["guideIndex"], 4) << "the machine stands";
    double x = 0;
    double z = 0;
    ASSERT_EQ(std::sscanf(FloorPointAt(game, "CreateArea", spot).c_str(), "%lf %lf", &x, &z), 2);
    const double towardsTheCamera =
        -20 * (built["player"][0].get<double>() - x) - 25 * (built["player"][2].get<double>() - z);
    EXPECT_GT(towardsTheCamera, 0) << built["player"].dump();
}

TEST_F(DriveTest, TheGuidePassesTheStepsThatThePlayerHasDoneBeforeTheyShow)
{
    // The counter is bought with coffee from the machine in hand. Standing still on its spot, the player is left by
    // its build on the corner of its stocking spot, where the coffee goes down at once; walking off before it
    // stands, he keeps the coffee. When the first customer comes, the guide asks for the sale, or for the coffee to
    // be put down, and never to fetch coffee again.
    struct Case
    {
        std::string data;
        bool walksOff;
        int guideIndex;
        bool carries;
    };
    const Case cases[] = {{"stocked", false, 9, false}, {"carried", true, 8, true}};
    for (const Case& test : cases)
    {
        Driver game(folder.Path() / test.data, {"--size", "180x320"});
        PlayUpToTheMachine(game);
        game.Do("walk " + FloorPointAt(game, "CreateArea", "StarDucks/Cafe/MachineSpot"));
        ASSERT_EQ(game.Do("wait 8")["carried"].size(), 4) << test.data;
        game.Do("walk " + FloorPointAt(game, "CreateArea", "StarDucks/Cafe/CounterSpot", -2, -1.5));
        game.Do("walk " + FloorPointAt(game, "CreateArea", "StarDucks/Cafe/CounterSpot", -0.4, 0));
        if (test.walksOff)
            game.Do("walk " + FloorPointAt(game, "CreateArea", "StarDucks/Cafe/CounterSpot", -2, 2));
        json served = game.Do("wait 1");
        for (int second = 0; second < 30 && served["guideIndex"].get<int>() < 7; ++second)
            served = game.Do("wait 1");
        EXPECT_EQ(served["guideIndex"], test.guideIndex) << test.data;
        EXPECT_EQ(served["carried"].empty(), !test.carries) << test.data;
    }
}

TEST_F(DriveTest, TheSameCommandsWalkTheSameWay)
{
    const auto walk = [this](const std::string& data) {
        Driver game(folder.Path() / data, {"--seed", "7"});
        game.Do("ready");
        return game.Do("walk " + FloorPointOf(game, "MoneyArea", "StarterPile"))["hash"];
    };
    EXPECT_EQ(walk("one"), walk("two"));
}

} // namespace
