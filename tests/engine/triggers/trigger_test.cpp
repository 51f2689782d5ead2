/*
 * Moves a capsule in and out of box triggers and checks which enter and exit reports follow.
 * Sensors on the pads push lines into one shared list, and Reports() steps the world and empties
 * that list, so a test sees just what happened since its last call. The later tests cover repeats
 * asked for through TellAgain, the exact shape of the overlap, and a crowd that must run without
 * allocating.
 */
#include "benchmarks/crowd.h"
#include "engine/triggers/trigger_system.h"
#include "tests/support/allocation_count.h"
#include "tests/support/world_test.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Writes down the events its object receives. The reports pointer must be set before the first
// event, since both handlers use it unchecked.
struct Sensor : Component
{
    std::vector<std::string>* reports = nullptr;
    std::function<void()> onEnter = [] {};

    void OnTriggerEnter(Object& other) override
    {
        reports->push_back(other.Name() + " enters " + Owner().Name());
        // Runs after the line is written, so whatever the hook does to the scene comes later in
        // the list.
        onEnter();
    }

    void OnTriggerExit(Object& other) override { reports->push_back(other.Name() + " leaves " + Owner().Name()); }
};

class TriggerTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        player = Spawn<CapsuleCollider>("Player").Owner();
    }

    /// 2 m each way, standing on the floor.
    Object& AddPad(std::string name, Vec3 position)
    {
        Object& pad = Scene::Create(std::move(name));
        pad.SetPosition(position);
        // The box is centred one metre up with edges of 2 m, so it spans -1 to 1 on the ground and
        // 0 to 2 in height.
        pad.Add<BoxTrigger>().SetBox(kUp, Vec3(2));
        pad.Add<Sensor>().reports = &_reports;
        return pad;
    }

    std::vector<std::string> Reports()
    {
        Step(3);
        // Taking the list leaves it empty for the next call.
        return std::exchange(_reports, {});
    }

    Ref<Object> player;

private:
    std::vector<std::string> _reports;
};

TEST_F(TriggerTest, OnePadIsLeftBeforeTheNextIsEntered)
{
    // A is added before B, so the order of creation alone would put the enter ahead of the exit.
    AddPad("A", {30, 0, 0});
    AddPad("B", kZero);
    EXPECT_THAT(Reports(), ElementsAre("Player enters B"));
    EXPECT_THAT(Reports(), IsEmpty());
    player->SetPosition({30, 0, 0});
    EXPECT_THAT(Reports(), ElementsAre("Player leaves B", "Player enters A"));
}

TEST_F(TriggerTest, SwitchingEitherSideOffForgetsThePair)
{
    Object& pad = AddPad("Pad", kZero);
    Reports();
    for (Object* side : {&pad, player.Get()})
    {
        // Switching off forgets the pair without an exit report, for the pad and for the player
        // alike.
        side->SetActive(false);
        EXPECT_THAT(Reports(), IsEmpty());
        side->SetActive(true);
        EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));
        // Off and on again with no step between still counts as a fresh start, so the enter is
        // told again.
        side->SetActive(false);
        side->SetActive(true);
        EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));
    }
    pad.Destroy();
    EXPECT_THAT(Reports(), IsEmpty());

    Object& first = AddPad("First", kZero);
    // The hook runs while both pads are due to report. Second is off by the time its turn comes,
    // so its enter must be dropped.
    first.Get<Sensor>()->onEnter = [&second = AddPad("Second", kZero)] { second.SetActive(false); };
    EXPECT_THAT(Reports(), ElementsAre("Player enters First"));
}

TEST_F(TriggerTest, AnEnterAskedForAgainComesOnceAfterTheNextStepWhileTheWalkerStaysInside)
{
    Object& pad = AddPad("Pad", kZero);
    Sensor& sensor = *pad.Get<Sensor>();
    EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));

    // Asked twice, told once; only the asking component hears it, and the walker's side hears nothing.
    std::vector<std::string> walkerSide;
    player->Add<Sensor>().reports = &walkerSide;
    pad.Add<Sensor>().reports = &walkerSide;
    // Both extra sensors write to walkerSide, so a repeat sent to the wrong component would show
    // up there.
    TriggerSystem::Instance().TellAgain(sensor, *player);
    TriggerSystem::Instance().TellAgain(sensor, *player);
    EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));
    EXPECT_THAT(walkerSide, IsEmpty());

    // Asked again from inside the repeat itself, step after step, until it stops asking.
    int left = 3;
    sensor.onEnter = [&] {
        // The request below brings the first repeat. The hook asks again at 2 and at 1 and stops
        // at 0, which makes three in all. Later enters take left below zero, so the hook stays
        // quiet for the rest of the test.
        if (--left > 0)
            TriggerSystem::Instance().TellAgain(sensor, *player);
    };
    TriggerSystem::Instance().TellAgain(sensor, *player);
    std::vector<std::string> told;
    for (int lap = 0; lap < 4; ++lap)
        std::ranges::copy(Reports(), std::back_inserter(told));
    EXPECT_THAT(told, ElementsAre("Player enters Pad", "Player enters Pad", "Player enters Pad"));

    // A walker who has left is not told he enters; one who is back by the next step is told once, by the step.
    TriggerSystem::Instance().TellAgain(sensor, *player);
    player->SetPosition({30, 0, 0});
    EXPECT_THAT(Reports(), ElementsAre("Player leaves Pad"));
    TriggerSystem::Instance().TellAgain(sensor, *player);
    player->SetPosition(kZero);
    EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));

    // A pad switched on round the walker tells of him by itself.
    pad.SetActive(false);
    pad.SetActive(true);
    EXPECT_THAT(Reports(), ElementsAre("Player enters Pad"));
}

TEST_F(TriggerTest, TheBoxTurnsAndScalesWithItsObjectAndMeetsARoundBody)
{
    struct Case
    {
        Vec3 foot;
        float yaw;
        float scale;
        bool touches;
    };
    // The limits fit a capsule 0.4 m in radius. Against a face it touches at 1.39 and misses at
    // 1.41. At the corner, 1.25 on both axes is 0.35 m away and 1.3 is 0.42 m. Turned by 45
    // degrees, the corner reaches 1.41 along x, so 1.8 touches.
    const Case cases[] = {
        {{1.39f, 0, 0}, 0, 1, true},    {{1.41f, 0, 0}, 0, 1, false}, {{1.25f, 0, 1.25f}, 0, 1, true},
        {{1.3f, 0, 1.3f}, 0, 1, false}, {{1.8f, 0, 0}, 45, 1, true},  {{1.1f, 0, 1.1f}, 45, 1, false},
        {{1.55f, 0, 0}, 0, 1.2f, true}, {{0, 2.1f, 0}, 0, 1, false},  {{0, -1.8f, 0}, 0, 1, true},
    };
    Object& pad = AddPad("Pad", kZero);
    for (const Case& each : cases)
    {
        // Each case starts from outside, and the exit is thrown away. A player still inside from
        // the case before would bring no new enter.
        player->SetPosition({99, 0, 0});
        Reports();
        player->SetPosition(each.foot);
        pad.SetEuler({0, each.yaw, 0});
        pad.SetLocalScale(Vec3(each.scale));
        EXPECT_EQ(Reports().size(), each.touches ? 1 : 0) << testing::PrintToString(each.foot);
    }
}

TEST_F(TriggerTest, AWalkerAnswersWhereItsCapsuleStandsNotWhereItIs)
{
    // Its capsule stands half a metre along +x from it: 0.1 m from the pad on one side, 1.1 m on the other.
    player->Get<CapsuleCollider>()->offset = {0.5f, 0, 0};
    AddPad("Pad", kZero);
    const struct
    {
        float x;
        // skip
        bool touches;
    } cases[] = {{-1.6f, true}, {1.6f, false}, {-2.0f, false}, {0.8f, true}};
    // With the offset added, the capsule stands at -1.1, 2.1, -1.5 and 1.3, which is 0.1, 1.1, 0.5
    // and 0.3 m from the pad.
    for (const auto& each : cases)
    {
        player->SetPosition({99, 0, 0});
        Reports();
        player->SetPosition({each.x, 0, 0});
        EXPECT_EQ(Reports().size(), each.touches ? 1 : 0) << each.x;
    }
}

TEST_F(TriggerTest, ACrowdIsCountedOnceALapWithoutAllocating)
{
    player->Destroy();
    int64_t enters = 0;
    Crowd::Populate(1000, enters);
    const float lapSeconds = 2 * kPi / Crowd::kRadiansPerSecond;
    // Two laps of warming up let the buffers reach their full size before allocations are counted.
    RunFor(2 * lapSeconds);

    enters = 0;
    const int64_t allocations = AllocationCount();
    RunFor(2 * lapSeconds);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_NEAR(static_cast<double>(enters), 200, 2);
}

} // namespace
