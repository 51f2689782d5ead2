/*
 * Checks a point tree's lookup against answers worked out by hand or by brute force. Queries with
 * an int payload go through one helper, which also checks that the returned flag and the optional
 * agree. The tests pin down the search rule, which looks in the leaf holding the query and not in
 * its neighbours, and then borders, removal, clearing and very small depth limits.
 */
#include "engine/core/random.h"
#include "tests/support/world_test.h"
#include "util/quadtree/point_tree.h"

#include <cmath>

using namespace Engine;
using Quillet::Util::Quadtree::PointTree;

namespace
{

using QuadtreeTest = WorldTest;

std::optional<int> Nearby(const PointTree<int>& tree, Vec2 pos)
{
    // Starts with a value, so a failed lookup that left the output untouched would make the flag
    // and the optional disagree.
    std::optional<int> found = -1;
    const bool isFound = tree.TryGetNearby(pos, found);
    EXPECT_EQ(isFound, found.has_value());
    return found;
}

TEST_F(QuadtreeTest, FindsWhatABruteForceSearchOfTheSameCellFinds)
{
    constexpr int kDepth = 4; // 8 x 8 leaves
    constexpr float kSide = 16;
    // Shifts -8..8 to 0..16 and divides by the leaf width of 2, so x = -7.5 is in column 0 and x =
    // 7.5 in column 7. A depth of 4 means three halvings, hence 8 columns.
    const auto cellOf = [](Vec2 pos) { return glm::ivec2(glm::floor((pos + kSide / 2) / (kSide / 8))); };

    RandomGenerator chance(7);
    PointTree<int> tree({0, 0}, {kSide, kSide}, kDepth);
    std::vector<Vec2> points;
    for (int i = 0; i < 300; ++i)
    {
        points.emplace_back(chance.Range(-8.0f, 8.0f), chance.Range(-8.0f, 8.0f));
        tree.Add(i, points.back());
    }
    // The removed ids are the multiples of 3, which the brute force below skips with the same
    // test.
    for (int i = 0; i < 300; i += 3) // some leaves go empty
        tree.Remove(i);

    int answered = 0;
    for (int query = 0; query < 500; ++query)
    {
        const Vec2 pos(chance.Range(-8.0f, 8.0f), chance.Range(-8.0f, 8.0f));
        std::optional<int> expected;
        float best = 0;
        for (int i = 0; i < static_cast<int>(points.size()); ++i)
        {
            const float distance = glm::distance(points[i], pos);
            if (i % 3 != 0 && cellOf(points[i]) == cellOf(pos) && (!expected || distance < best))
                expected = i, best = distance;
        }
        EXPECT_EQ(Nearby(tree, pos), expected) << "at " << pos.x << ", " << pos.y;
        answered += expected.has_value();
    }
    // Keeps the comparison from passing on empty answers alone: 200 points remain for 64 leaves,
    // so most queries should find something.
    EXPECT_GT(answered, 300);
}

TEST_F(QuadtreeTest, BordersGoToTheFirstChildAndOnlyTheOwnLeafIsSearched)
{
    // Three levels over -4..4 give 4 x 4 leaves, 2 units wide.
    PointTree<int> tree({0, 0}, {8, 8}, 3);
    tree.Add(1, {0, 0}); // the corner of four leaves: it belongs to -2..0 x -2..0
    EXPECT_EQ(Nearby(tree, {-1, -1}), 1);
    // Point 1 is about 0.7 away, but the query falls into the leaf 0..2 x 0..2, which is still
    // empty.
    EXPECT_EQ(Nearby(tree, {0.5f, 0.5f}), std::nullopt);

    tree.Add(2, {1.9f, 1.9f});
    tree.Add(3, {0.1f, 0.1f});
    EXPECT_EQ(Nearby(tree, {0.5f, 0.5f}), 3);
    EXPECT_EQ(Nearby(tree, {1.5f, 1.5f}), 2);
    // A query outside the tree finds nothing and logs nothing; adding there is what logs the
    // single error below.
    EXPECT_EQ(Nearby(tree, {9, 9}), std::nullopt);

    tree.Add(4, {9, 9});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("정보를 추가하지 못했습니다. pos: (9, 9)")));
}

TEST_F(QuadtreeTest, ObjectsAreKeptApartByThemselvesAndRemovedFromEveryLeaf)
{
    PointTree<std::string> tree({0, 0}, {8, 8}, 2);
    // Two texts that a 32-bit hash could have put under one entry are still two entries.
    tree.Add("left", {-3, -3});
    // With two levels a leaf is 4 units wide, so both texts share the leaf -4..0 x -4..0 and
    // distance has to tell them apart.
    tree.Add("right", {-1, -1});
    std::optional<std::string> found;
    ASSERT_TRUE(tree.TryGetNearby({-3.5f, -3.5f}, found));
    EXPECT_EQ(found, "left");
    ASSERT_TRUE(tree.TryGetNearby({-0.5f, -0.5f}, found));
    EXPECT_EQ(found, "right");

    // The same object is added in a second leaf. One Remove has to take it out of both, so a query
    // at its first position now answers with the other text.
    tree.Add("left", {3, 3});
    tree.Remove("left");
    EXPECT_FALSE(tree.TryGetNearby({3, 3}, found));
    ASSERT_TRUE(tree.TryGetNearby({-3, -3}, found));
    EXPECT_EQ(found, "right");
}

TEST_F(QuadtreeTest, ASingleLevelKeepsEveryPointAndAClearedTreeHoldsNothing)
{
    // With one level there is no split, and points far outside the 2 x 2 area are kept. From (30,
    // 30) point 1 is about 28 away and point 2 about 76.
    PointTree<int> tree({0, 0}, {2, 2}, 1);
    tree.Add(1, {50, 50});
    tree.Add(2, {-40, 0});
    EXPECT_EQ(Nearby(tree, {30, 30}), 1);
    EXPECT_EQ(Nearby(tree, {0, 0}), 2);

    tree.Clear();
    // After Clear an Add has no effect and logs nothing, as the one error expected at the end
    // belongs to the depth of 0.
    tree.Add(3, {0, 0});
    EXPECT_EQ(Nearby(tree, {0, 0}), std::nullopt);

    // A depth of 0 is reported, yet the tree goes on to work like one with a single level.
    PointTree<int> flat({0, 0}, {2, 2}, 0);
    flat.Add(1, {0, 0});
    EXPECT_EQ(Nearby(flat, {0, 0}), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("depthLimit must be at least 1")));
}

} // namespace
