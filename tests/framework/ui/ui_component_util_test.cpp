/*
 * Looks up components by path from the different kinds of start that the utility accepts, and
 * checks both the result and the errors logged. The fixture builds a three-level tree, Panel, Rows
 * and Close, with a Button on the last. A null result can mean a missing object or merely a
 * missing component, and only the log tells them apart, so the tests check TakeErrors after the
 * lookups.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/button.h"
#include "framework/ui/ui_component_util.h"
#include "tests/support/world_test.h"

using namespace Quillet::UIv2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class UIComponentUtilTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Engine::Object& panel = Engine::Scene::Create("Panel");
        Engine::Object& rows = Engine::Scene::Create("Rows", panel);
        // Add returns the new component, so Owner leads back to the object and the Button lands
        // beside the CanvasRect.
        Engine::Scene::Create("Close", rows).Add<Engine::CanvasRect>().Owner().Add<Engine::Button>();
        _panel = panel;
    }

    Engine::Ref<Engine::Object> _panel;
};

TEST_F(UIComponentUtilTest, FindsAComponentByItsPathFromAnyStart)
{
    // The expected references come from the object's own Find, not from the utility under test.
    const Engine::Ref<Engine::Button> close = _panel->Find("Rows/Close")->Get<Engine::Button>();
    const Engine::Ref<Engine::CanvasRect> rect = _panel->Find("Rows/Close")->Get<Engine::CanvasRect>();
    EXPECT_EQ(UIComponentUtil::FindChild(Engine::Ref<Engine::Transform>(_panel), "Rows/Close"),
              Engine::Ref<Engine::Object>(close->Owner()));
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(_panel, "Rows/Close"), close);
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(Engine::Ref<Engine::Transform>(_panel), "Rows/Close"),
              close);
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(_panel->Find("Rows"), "Close"), close);

    // An object without one is no error.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(_panel, "Rows"), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // A path leads only to descendants.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(Engine::Ref<Engine::Component>(rect), ""), nullptr);
    // The start itself carries a Button, yet an empty path does not find it: the lookup fails and
    // the message ends with the empty path.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: "));
}

TEST_F(UIComponentUtilTest, AMissingObjectOrStartIsAnError)
{
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(_panel, "Rows/Open"), nullptr);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Rows/Open"));

    // A null object or component as the start gives the same message as a path that leads nowhere,
    // one for each call.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(Engine::Ref<Engine::Object>(), "Close"), nullptr);
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(Engine::Ref<Engine::Component>(), "Close"), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Close",
                            "[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Close"));

    // A null transform logs twice: FindChild first reports the null start, then FindComponent
    // reports that no object was found.
    EXPECT_EQ(UIComponentUtil::FindComponent<Engine::Button>(Engine::Ref<Engine::Transform>(), "Close"), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.",
                            "[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Close"));
}

} // namespace
