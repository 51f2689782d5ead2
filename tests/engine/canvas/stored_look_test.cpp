/*
 * Checks a component that dresses an image or a label in one of several looks, picked by a number
 * in the preferences. The panel is loaded hidden, and showing it is what makes the component read
 * the number and apply the matching colour, sprite or material. Each round therefore stores first,
 * shows, compares, and hides again.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/sprites/sprite.h"
#include "engine/text/font_material.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class StoredLookTest : public WorldTest
{
protected:
    /// A hidden panel whose head and title follow the stored "Place".
    void LoadPanel()
    {
        // The image's own colour and the label's own material are in neither list, so a match
        // proves that the component replaced them.
        LoadScene(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Panel", "active": false, "children": [
              {"name": "Head", "components": {"CanvasRect": {}, "CanvasImage": {"color": "#111111"},
                "StoredLook": {"key": "Place", "colors": ["#17B3B0", "#F7862B"],
                               "sprites": ["shapes/awning", "shapes/awning_pumpkin_donut"]}}},
              {"name": "Title", "components": {"CanvasRect": {}, "Label": {"text": "Hi", "material": "outline_ink"},
                "StoredLook": {"key": "Place", "materials": ["outline_teal", "outline_purple"]}}}]}]}])");
    }

    static void Show(bool shown) { Scene::Find("Canvas/Panel")->SetActive(shown); }
    static const CanvasImage& Head() { return At<CanvasImage>("Canvas/Panel/Head"); }
    static const Label& Title() { return At<Label>("Canvas/Panel/Title"); }
};

TEST_F(StoredLookTest, EachShowingWearsTheEntryThatTheStoredNumberPicks)
{
    LoadPanel();
    struct Case
    {
        // `stored` is left empty to write nothing before the showing; `entry` is the index
        // expected to be worn.
        const char* what = "";
        std::optional<int> stored;
        int entry = 0;
    };
    // The case with nothing stored has to come first, because each round leaves a 1 behind. With
    // two entries in each list, 7 and -1 both fall back to entry 0.
    for (const Case& shown : {Case{"nothing stored", std::nullopt, 0}, Case{"the second", 1, 1},
                              Case{"beyond the lists", 7, 0}, Case{"below them", -1, 0}, Case{"the first", 0, 0}})
    {
        SCOPED_TRACE(shown.what);
        if (shown.stored)
            Prefs::SetInt("Place", *shown.stored);
        Show(true);
        EXPECT_EQ(Head().Color(), Color::FromHex(shown.entry == 0 ? "#17B3B0" : "#F7862B"));
        EXPECT_EQ(Head().Sprite(),
                  Resources::Find<Sprite>(shown.entry == 0 ? "shapes/awning" : "shapes/awning_pumpkin_donut"));
        EXPECT_EQ(Title().Material(),
                  Resources::Find<FontMaterial>(shown.entry == 0 ? "outline_teal" : "outline_purple"));
        Show(false);
        // A change while it is hidden shows only at the next showing.
        Prefs::SetInt("Place", 1);
        // In the rounds that wear entry 0 the store now says 1, so a look that followed the store
        // while hidden would turn up here as the second colour.
        EXPECT_EQ(Head().Color(), Color::FromHex(shown.entry == 0 ? "#17B3B0" : "#F7862B"));
    }
}

TEST_F(StoredLookTest, ItMustBeToldWhichNumberToRead)
{
    EXPECT_THAT([&] { LoadScene(R"([{"name": "Head", "components": {"StoredLook": {"colors": ["#17B3B0"]}}}])"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("StoredLook.key")));
}

} // namespace
