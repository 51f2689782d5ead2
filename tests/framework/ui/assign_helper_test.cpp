/*
 * Checks the single slot that holds the mounted UI script: a later mount replaces the earlier one,
 * and a null script is refused with an error.
 */
#include "framework/ui/assign_helper.h"
#include "framework/ui/ui_base.h"
#include "tests/support/world_test.h"

using namespace Quillet::UIv2;
using testing::ElementsAre;

namespace
{

using AssignHelperTest = WorldTest;

TEST_F(AssignHelperTest, OneScriptIsMountedAtATime)
{
    UIBase& first = Engine::Scene::Create("First").Add<UIBase>();
    UIBase& second = Engine::Scene::Create("Second").Add<UIBase>();

    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Quillet.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다."));
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);

    EXPECT_TRUE(AssignHelper::MountUI(&first));
    EXPECT_TRUE(AssignHelper::MountUI(&second));
    // The first script has already been replaced, so unmounting it must not empty the slot that
    // the second now holds.
    AssignHelper::UnmountUI(&first);
    EXPECT_EQ(AssignHelper::MountedScript(), &second);

    second.Owner().Destroy();
    // The destruction is given a frame to take effect before the slot is read.
    Step();
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr) << "a destroyed script is not left mounted";
}

} // namespace
