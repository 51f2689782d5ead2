/*
 * Checks rotations, poses passed down from parents, and the order of siblings. Most expectations
 * compare world poses after a change higher up or a change of parent, where by default the world
 * pose stays and the local one is worked out anew.
 */
#include "tests/support/world_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

using TransformTest = WorldTest;

TEST(RotationTest, EulerAnglesApplyZThenXThenY)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(LookRotation({3, -2, 1}) * kForward, IsNear(Normalized(Vec3(3, -2, 1))));
    // At an X of 90 degrees Y and Z turn about the same axis, so many triples fit; the one with Z
    // at 0 is expected.
    for (const Vec3 angles : {Vec3(32, 38.7f, 0), Vec3(-10, -170, 120), Vec3(90, 45, 0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
}

TEST_F(TransformTest, AChildFollowsItsParentsAndKeepsItsWorldPoseWhenItLeaves)
{
    Object& stage = Scene::Create("Stage");
    Object& tray = Scene::Create("Tray", stage);
    Object& cup = Scene::Create("Cup", tray);
    cup.SetLocalPosition(kForward);
    EXPECT_EQ(cup.Position(), kForward);

    const uint32_t version = cup.PoseVersion();
    stage.SetPosition({10, 0, 0});
    tray.SetLocalEuler({0, 90, 0});
    tray.SetLocalScale(Vec3(2));
    EXPECT_NE(cup.PoseVersion(), version);

    // The tray turns forward into right and doubles it: 10 + 2 = 12, whichever parent holds the
    // cup.
    for (const Ref<Object> parent : {Ref(stage), Ref<Object>(), Ref(tray)})
    {
        cup.SetParent(parent);
        EXPECT_THAT(cup.Position(), IsNear(Vec3(12, 0, 0)));
        EXPECT_THAT(cup.Forward(), IsNear(kRight));
        EXPECT_THAT(cup.Scale(), IsNear(Vec3(2)));
    }
    cup.SetParent(stage, Keep::LocalPose);
    EXPECT_THAT(cup.Position(), IsNear(Vec3(10, 0, 1)));
    EXPECT_THROW(stage.SetParent(cup), Error);
}

TEST_F(TransformTest, PassingFromHandToHandNeitherDriftsNorBreaksOnScaleZero)
{
    Object& hand = Scene::Create("Hand");
    Object& cup = Scene::Create("Cup");
    for (int i = 0; i < 10000; ++i)
    {
        hand.SetEuler({0, static_cast<float>(i) * 7.3f, 0});
        cup.SetParent(i % 2 == 0 ? &hand : nullptr);
    }
    EXPECT_EQ(cup.LocalScale(), kOne);

    // A scale of zero cannot be divided out, yet the cup must be back in its place once the hand
    // has its size again.
    hand.SetLocalScale(kZero);
    cup.SetPosition(kUp);
    cup.SetParent(hand);
    hand.SetLocalScale(kOne);
    EXPECT_THAT(cup.Position(), IsNear(kUp));
    EXPECT_THAT(cup.Scale(), IsNear(kOne));
}

TEST_F(TransformTest, SiblingsKeepTheirOrder)
{
    Object& row = Scene::Create("Row");
    for (const char* name : {"a", "b", "c", "d"})
        Scene::Create(name, row);
    // The order goes from a b c d to d a b c, then d b c a, as 99 means the last place, then d c
    // a; giving d the parent it already has moves nothing.
    row.Find("d")->SetSiblingIndex(0);
    row.Find("a")->SetSiblingIndex(99);
    row.Find("b")->SetParent(nullptr);
    row.Find("d")->SetParent(row);

    std::vector<std::string> paths;
    for (const Object& child : row.Children())
        paths.push_back(child.Path());
    EXPECT_THAT(paths, ElementsAre("Row/d", "Row/c", "Row/a"));
}

} // namespace
