#include "game/characters/queue_path.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

constexpr float kSpacing = 1.2f;
/// Along x to a corner, then 4 m along z to the counter.
const Vec3 kPath[] = {{-6, 0, 0}, {0, 0, 0}, {0, 0, 4}};

std::optional<Vec3> PlaceOn(std::span<const Vec3> path, int place)
{
    const auto found = QueuePath::Find(path, place, kSpacing);
    return found ? std::optional(found->position) : std::nullopt;
}

TEST(QueuePath, PlacesLieBackwardsAlongTheStraightRuns)
{
    const std::pair<int, Vec3> places[] = {
        {0, {0, 0, 4}},     {1, {0, 0, 2.8f}},  {2, {0, 0, 1.6f}},
        {3, {0, 0, 0.4f}},  {4, {-1.2f, 0, 0}}, // the last run holds four, so the fifth stands 1.2 m behind the corner
        {7, {-4.8f, 0, 0}},
    };
    for (const auto& [place, position] : places)
        EXPECT_THAT(PlaceOn(kPath, place).value_or(Vec3(99)), IsNear(position)) << place;
    EXPECT_EQ(PlaceOn(kPath, 8), std::nullopt) << "past the start of the way";

    // A run the other way round, and a diagonal one that holds nobody.
    const Vec3 turned[] = {{0, 0, 9}, {0, 0, 5}, {-3, 0, 2}, {-3, 0, 0}, {3, 0, 0}};
    EXPECT_THAT(PlaceOn(turned, 4).value_or(Vec3(99)), IsNear(Vec3(-1.8f, 0, 0)));
    EXPECT_THAT(PlaceOn(turned, 5).value_or(Vec3(99)), IsNear(Vec3(-3, 0, 0)));
    EXPECT_THAT(PlaceOn(turned, 7).value_or(Vec3(99)), IsNear(Vec3(0, 0, 6.2f))) << "on the run before the diagonal";
    EXPECT_EQ(PlaceOn(turned, 11), std::nullopt);
}

TEST(QueuePath, AWalkerFollowsTheWayUntilItReachesTheRunOfItsPlace)
{
    const Vec3 own{-9, 0, 0};
    // Place 1 lies on the last run: from the start the walker heads for the corner first.
    EXPECT_EQ(QueuePath::Target(kPath, 1, kSpacing, 0, own), Vec3(0, 0, 0));
    EXPECT_THAT(QueuePath::Target(kPath, 1, kSpacing, 1, own), IsNear(Vec3(0, 0, 2.8f)));
    EXPECT_THAT(QueuePath::Target(kPath, 4, kSpacing, 0, own), IsNear(Vec3(-1.2f, 0, 0)));

    EXPECT_EQ(QueuePath::Target(kPath, 8, kSpacing, 0, own), own) << "no room on the way: it stays";
    EXPECT_EQ(QueuePath::Target(kPath, -1, kSpacing, 0, own), own) << "in no queue";
    EXPECT_EQ(QueuePath::Target(std::span(kPath, 1), 0, kSpacing, 0, own), own) << "a way of one point";
}

} // namespace
