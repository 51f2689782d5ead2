/*
 * Raises control events in a loaded scene and checks which screen handlers they reach. Two screen
 * components share one object and list their controls by name; each handler appends to a vector
 * that the tests read afterwards. Help is a working button that neither screen lists, and Sound is
 * a toggle that both list.
 */
#include "engine/canvas/controls/toggle.h"
#include "framework/ui/ui_base.h"
#include "tests/support/world_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A screen that answers its buttons only, and tells them apart by which one it is.
class ButtonScreen final : public Quillet::UIv2::UIBase
{
public:
    void OnButtonEvent(Engine::Button& button) override { clicked.push_back(button.Owner().Path()); }

    std::vector<std::string> clicked;
};

class SwitchScreen final : public Quillet::UIv2::UIBase
{
public:
    void OnToggleEvent(Engine::Toggle& toggle) override { switched.push_back(toggle.IsOn()); }

    std::vector<bool> switched;
};

class UIBaseTest : public WorldTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override
    {
        // The scene text names both types, so they must be registered before SetUp loads it.
        setup.componentTypes.Add<ButtonScreen>();
        setup.componentTypes.Add<SwitchScreen>();
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        // ButtonScreen lists Sound under its buttons as well, though that object carries a Toggle
        // and no Button.
        LoadScene(R"([{"name": "Screen", "components": {"Canvas": {},
            "ButtonScreen": {"buttons": ["Close", "Sound"], "toggles": ["Sound"]},
            "SwitchScreen": {"toggles": ["Sound"]}},
          "children": [
            {"name": "Close", "components": {"CanvasRect": {}, "CanvasImage": {}, "Button": {}}},
            {"name": "Help", "components": {"CanvasRect": {}, "CanvasImage": {}, "Button": {}}},
            {"name": "Sound", "components": {"CanvasRect": {}, "CanvasImage": {}, "Toggle": {}}}]}])");
    }
};

TEST_F(UIBaseTest, TheListedControlsReachTheHandlersThatTheScreenOverrides)
{
    At<Engine::Button>("Screen/Close").Clicked.Raise();
    // This click must leave no trace, since Help is not in the list.
    At<Engine::Button>("Screen/Help").Clicked.Raise();
    At<Engine::Toggle>("Screen/Sound").SetOn(true);
    At<Engine::Toggle>("Screen/Sound").SetOn(false);

    EXPECT_THAT(At<ButtonScreen>("Screen").clicked, ElementsAre("Screen/Close")) << "a switch is no click";
    EXPECT_THAT(At<SwitchScreen>("Screen").switched, ElementsAre(true, false));
}

TEST_F(UIBaseTest, ACopiedScreenAnswersItsOwnControls)
{
    // The copy has to bind to its own children: a click under Copy may not reach the handler of
    // the screen it was copied from. The new name gives the two screens distinct paths.
    Engine::Object& copy = Engine::Scene::Instantiate(*Engine::Scene::Find("Screen"));
    copy.SetName("Copy");

    At<Engine::Button>("Copy/Close").Clicked.Raise();

    EXPECT_THAT(At<ButtonScreen>("Screen").clicked, IsEmpty());
    EXPECT_THAT(At<ButtonScreen>("Copy").clicked, ElementsAre("Copy/Close"));
}

} // namespace
