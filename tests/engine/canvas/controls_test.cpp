/*
 * Sends touches to a settings panel and checks how its toggle, slider, dropdown, scroll view and
 * buttons answer. The fixture leaves the time scale at 0, so the coasting of the view and the
 * shrinking of a held button must not depend on game time. Handlers subscribed with the fixture's
 * listener record what the controls report, which shows missing events as well as surplus ones.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/label.h"
#include "engine/text/font.h"
#include "tests/engine/canvas/canvas_test.h"
#include "tests/support/allocation_count.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

constexpr std::string_view kToggle = "Interface/Settings/Panel/Rows/Sound/Toggle";
constexpr std::string_view kSlider = "Interface/Settings/Panel/Rows/Volume/Slider";
constexpr std::string_view kDropdown = "Interface/Settings/Panel/Rows/Language/Dropdown";
constexpr std::string_view kOffers = "Interface/Settings/Panel/Offers";

std::string Below(std::string_view path, std::string_view rest)
{
    return fmt::format("{}/{}", path, rest);
}

/// The showroom's settings panel, opened with its button while game time stands still.
class ControlsTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        LoadScene(R"([{"template": "showroom/interface"}])");
        Time::SetScale(0);
        TapOn("Interface/Hud/SettingsButton");
    }

    Referent listener;
};

TEST_F(ControlsTest, ToggleSliderAndCloseButtonAnswerTheFinger)
{
    TapOn(kToggle);
    EXPECT_FALSE(At<Toggle>(kToggle).IsOn());
    EXPECT_TRUE(Scene::Find(Below(kToggle, "Off"))->IsActive());

    std::vector<float> values;
    At<Slider>(kSlider).Changed.Subscribe(listener, [&](float value) { values.push_back(value); });
    const Vec2 quarter = RectOf(Below(kSlider, "Track")).At({0.25f, 0.5f});
    Press(quarter);
    EXPECT_THAT(RectOf(Below(kSlider, "Track/Handle")).Centre(), IsNear(quarter));
    // This is the bottom right corner of the screen. The slider keeps following the finger that
    // pressed it and reaches its end value, 1; the release there reports nothing more, hence two
    // values.
    Move({719, 0});
    Release({719, 0});
    EXPECT_THAT(values, ElementsAre(testing::FloatEq(0.25f), 1));

    TapOn("Interface/Settings/Panel/Close");
    TapOn("Interface/Hud/Progress/Bar");
    EXPECT_FALSE(Scene::Find("Interface/Settings")->IsActive());
    EXPECT_EQ(At<Slider>("Interface/Hud/Progress/Bar").Value(), 0.42f);
}

TEST_F(ControlsTest, ADropdownsListLiesOnTopAndCanBeRefilledFromItsOwnEvent)
{
    auto& dropdown = At<Dropdown>(kDropdown);
    std::vector<int> choices;
    dropdown.Changed.Subscribe(listener, [&](int index) {
        choices.push_back(index);
        // The options go while the dropdown is still reporting the choice, and neither clearing
        // nor adding may raise the event again.
        dropdown.ClearOptions();
        dropdown.AddOption("Tea");
        dropdown.AddOption("Coffee");
    });

    TapOn(kDropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    // The tap falls outside the list, so it closes the list and does not reach the toggle.
    TapOn(kToggle);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_TRUE(At<Toggle>(kToggle).IsOn());

    // This row lies over the offers, which come later in the file.
    TapOn(kDropdown);
    TapOn(Below(kDropdown, "List/Row2"));
    EXPECT_FALSE(dropdown.IsOpen());
    // Option 2 was chosen, but the refill left only 0 and 1, so the caption falls back to the
    // first.
    EXPECT_EQ(At<Label>(Below(kDropdown, "Caption")).Text(), "Tea");

    TapOn(kDropdown);
    EXPECT_FALSE(Scene::Find(Below(kDropdown, "List/Row2"))->IsActive());
    // Row 0 is already the value, so choosing it raises no event and choices holds only the 2.
    TapOn(Below(kDropdown, "List/Row0"));
    EXPECT_THAT(choices, ElementsAre(2));
}

TEST_F(ControlsTest, ADropdownShowsAnOptionInAFontOfItsOwnAndTheRestInTheLabelsFont)
{
    auto& dropdown = At<Dropdown>(kDropdown);
    const Asset<Font> japanese = Resources::Load<Font>("japanese");
    dropdown.ClearOptions();
    dropdown.AddOption("English");
    dropdown.AddOption("日本語", japanese);
    TapOn(kDropdown);
    const auto fontOfRow = [&](int row) {
        return &Scene::Find(Below(kDropdown, fmt::format("List/Row{}", row)))->GetInChildren<Label>()->ShownFont();
    };
    EXPECT_EQ(fontOfRow(0), Resources::Load<Font>("default").Get());
    EXPECT_EQ(fontOfRow(1), japanese.Get());

    const Label& caption = At<Label>(Below(kDropdown, "Caption"));
    dropdown.SetValue(1);
    EXPECT_EQ(&caption.ShownFont(), japanese.Get());
    dropdown.SetValue(0);
    EXPECT_EQ(&caption.ShownFont(), Resources::Load<Font>("default").Get());
}

TEST_F(ControlsTest, ADragFromAButtonScrollsCoastsAndComesToRestAtTheEnd)
{
    const std::string buy = Below(kOffers, "Cards/Capacity/Buy");
    auto& view = At<ScrollView>(kOffers);
    int clicks = 0;
    At<Button>(buy).Clicked.Subscribe(listener, [&] { ++clicks; });

    const Vec2 start = RectOf(buy).Centre();
    Press(start);
    // 5 pixels are too few to count as a drag, so the button is clicked and the view stays.
    Release(start - Vec2(5, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.NormalizedPosition().x, 0);

    Press(start);
    Move(start - Vec2(20, 0));
    Move(start - Vec2(40, 30));
    Release(start - Vec2(40, 30));
    EXPECT_EQ(clicks, 1);
    // The finger alone does not bring the view to its end. The speed it leaves behind does, in the
    // two seconds that follow.
    EXPECT_LT(view.NormalizedPosition().x, 0.8f);
    RunFor(2);
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 1e-4f);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_EQ(RectOf(buy).Centre().y, start.y);
}

TEST_F(ControlsTest, AScrollPositionSetBeforeTheFirstShowingHolds)
{
    // The fixture has already shown the panel, so a fresh interface is loaded in which it is still
    // closed.
    LoadScene(R"([{"template": "showroom/interface"}])");
    At<ScrollView>(kOffers).SetHorizontalPosition(0.5f);
    Scene::Find("Interface/Settings")->SetActive(true);
    RunFor(0.5f);
    EXPECT_THAT(RectOf(Below(kOffers, "Cards")).Centre(), IsNear(RectOf(kOffers).Centre(), 0.01f));
}

TEST_F(ControlsTest, AHeldButtonLooksSmallerButKeepsItsEdge)
{
    LoadCanvas(R"({"name": "Button", "components": {"CanvasRect": {"size": 200}, "CanvasImage": {}, "Button": {}}})");
    Time::SetScale(0);
    int clicks = 0;
    At<Button>("Ui/Button").Clicked.Subscribe(listener, [&] { ++clicks; });
    const Vec2 corner = RectOf("Ui/Button").min;

    Press(corner + 1.0f);
    RunFor(0.2f);
    // The edge has moved in by 6 of the 100 from the middle, which is a scale of 0.94.
    EXPECT_THAT(Paint().Vertices()[0].position, IsNear(corner + 6.0f, 0.01f));
    // A point 1 inside the corner is outside the shrunken picture, which starts at 6, yet the
    // release must still click.
    Release(corner + 1.0f);
    RunFor(0.2f);
    EXPECT_THAT(Paint().Vertices()[0].position, IsNear(corner));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AFullScreenIsFewDrawCallsAndAllocatesNothing)
{
    const auto play = [&] {
        TapOn(kToggle);
        TapOn(kSlider);
        return Paint().Batches().size();
    };
    // Two rounds take the toggle through both states and back and let buffers grow to the size
    // they need, so the third can be held to no allocation at all.
    play();
    play();
    const auto before = AllocationCount();
    EXPECT_LE(play(), 12);
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
