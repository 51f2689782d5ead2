/*
 * Checks how a text label fits its box: shrinking, wrapping, choosing font faces, kerning and
 * reporting what is missing. Tests load a label from scene JSON, change its text, fit or box, and
 * read the outcome from the layout's pieces and the label's flags. Nothing tells the label to lay
 * itself out again, so its getters must answer for the latest state. The default font is shared
 * between labels, and the test that sets it clears it again.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/sprites/icon_sheet.h"
#include "engine/text/font.h"
#include "tests/engine/canvas/canvas_test.h"
#include "tests/support/allocation_count.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

class LabelTest : public CanvasTest
{
protected:
    Label& LoadLabel(Vec2 size, std::string_view fields)
    {
        // Doubled braces are fmt's escape for literal ones; only width, height and `fields` are
        // filled in. `fields` must be the inside of a JSON object, without braces of its own.
        LoadCanvas(fmt::format(R"({{"name": "Text", "components": {{
            "CanvasRect": {{"size": [{}, {}]}}, "CanvasGroup": {{}}, "Label": {{{}}}}}}})",
                               size.x, size.y, fields));
        return At<Label>("Ui/Text");
    }
};

// Puts a bar wherever the pen's height changes between neighbouring pieces. Spaces and newlines
// are pieces too and stay on the line they end, so a blank line shows as a newline between two
// bars.
std::u32string LinesOf(const Label& label)
{
    std::u32string lines;
    const auto pieces = label.Layout().Pieces();
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (i > 0 && pieces[i].pen.y != pieces[i - 1].pen.y)
            lines += U'|';
        lines += pieces[i].letter.character;
    }
    return lines;
}

TEST_F(LabelTest, ShrinksToFitItsBoxAndSaysWhenItCannot)
{
    Label& label = LoadLabel({200, 44}, R"("size": 40, "text": "Speed")");
    EXPECT_EQ(label.Layout().Scale(), 1);

    label.SetText("Geschwindigkeit");
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.Layout().LineCount(), 1);
    // The lower bound catches a label that shrinks further than it needs to, which would fit as
    // well.
    EXPECT_THAT(label.ScreenRect().Size().x, testing::AllOf(testing::Gt(190), testing::Le(200)));

    label.SetText("Bewegungsgeschwindigkeit der Mitarbeiter erhöhen");
    EXPECT_TRUE(label.Overflows());
    // Half size is the floor of the default fit: 40 stops at 20 though the text still does not
    // fit.
    EXPECT_EQ(label.Layout().Scale(), 0.5f);

    label.Rectangle().SetSize({700, 100});
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.Layout().Scale(), 1);
}

TEST_F(LabelTest, WrapsAsEachScriptDoes)
{
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"Sell a cup now", U"Sell a |cup now"},
        {"a\n\nb", U"a\n|\n|b"},
        {"mmmmmmm", U"mmmm|mmm"},
        {"新しい机を作る", U"新しい机|を作る"},
        {"机を作る。次", U"机を作|る。次"},
        {"커피 판매하기", U"커피 |판매하기"},
        // Where a word gap marks them, Chinese and Japanese break between words; the gap is not drawn.
        {"南瓜\u200b甜甜圈", U"南瓜|甜甜圈"},
        {"新しい\u200b机を作る", U"新しい|机を作る"},
    };
    // A minimum scale of 1 leaves only wrapping. Four full-width characters of size 20 take about
    // 80 of the 88 units; a fifth would need 100. In the case with the full stop a fourth
    // character would fit, but the stop may not begin a line, so the character before it moves
    // down too.
    Label& label = LoadLabel({88, 200}, R"("size": 20, "minScale": 1)");
    for (const auto& [text, lines] : cases)
    {
        label.SetText(text);
        EXPECT_EQ(LinesOf(label), lines) << text;
    }
}

TEST_F(LabelTest, ShrinksRatherThanBreakAWordAndSaysWhenItMust)
{
    // Five characters of one word; four fit on a line at full size.
    Label& label = LoadLabel({88, 200}, R"("size": 20, "text": "南瓜甜甜圈")");
    EXPECT_EQ(LinesOf(label), U"南瓜甜甜圈");
    EXPECT_LT(label.Layout().Scale(), 1);
    EXPECT_FALSE(label.SplitsWord());

    label.SetFit({.minScale = 1});
    EXPECT_EQ(LinesOf(label), U"南瓜甜甜|圈");
    EXPECT_TRUE(label.SplitsWord());
    label.SetText("mmmmmmm");
    EXPECT_TRUE(label.SplitsWord());
    // This text breaks at a space, so the split found in the text before it must not linger.
    label.SetText("Sell a cup now");
    EXPECT_FALSE(label.SplitsWord());
}

TEST_F(LabelTest, ALabelWithoutAFontFollowsTheDefaultAsItChanges)
{
    LoadCanvas(R"({"name": "Plain", "components": {"CanvasRect": {"size": [700, 60]}, "Label": {"text": "日本"}}},
        {"name": "Own", "components": {"CanvasRect": {"size": [700, 60]}, "Label": {"font": "korean", "text": "日本"}}})");
    const Label& label = At<Label>("Ui/Plain");
    const Label& own = At<Label>("Ui/Own");
    const auto faceOf = [](const Label& shown) { return shown.Layout().Pieces()[0].glyph->face; };
    const Typeface* korean = Resources::Load<Font>("korean")->faces[1].Get();
    const Typeface* japanese = Resources::Load<Font>("japanese")->faces[1].Get();
    // Had the default font used this face already, the check after the switch would prove nothing.
    ASSERT_NE(faceOf(label), japanese);

    Label::SetDefaultFont(Resources::Load<Font>("japanese"));
    EXPECT_EQ(faceOf(label), japanese);
    EXPECT_EQ(faceOf(own), korean);
    Label::SetDefaultFont({});
    EXPECT_EQ(&label.ShownFont(), Resources::Load<Font>("default").Get());
}

TEST_F(LabelTest, TakesEachCharacterFromTheFirstFaceThatHasItAndCountsTheRest)
{
    // In a raw string the escape reaches the JSON reader undecoded, and that reader makes the Thai
    // letter of it. No face of the font has that letter, so it is the one counted as missing.
    Label& label = LoadLabel({700, 60}, R"("font": "korean", "text": "ç한語の\u0E01")");
    const auto& faces = Resources::Load<Font>("korean")->faces;
    const auto pieces = label.Layout().Pieces();
    EXPECT_EQ(pieces[0].glyph->face, faces[0].Get());
    for (const auto& piece : pieces.subspan(1, 3))
        EXPECT_EQ(piece.glyph->face, faces[1].Get());
    EXPECT_EQ(label.MissingGlyphs(), 1);

    label.SetText("<sprite=1><sprite=99><sprite=-1>");
    EXPECT_EQ(label.MissingGlyphs(), 3);
    // Without a sheet all three tags count as missing; with it, index 1 is found while 99 and -1
    // lie outside.
    label.SetIcons(Resources::Load<IconSheet>("showroom"));
    EXPECT_EQ(label.MissingGlyphs(), 2);
    EXPECT_EQ(label.Layout().Pieces()[0].icon, Resources::Load<Sprite>("cup").Get());
}

TEST_F(LabelTest, KernsPairs)
{
    Label& label = LoadLabel({700, 60}, R"("text": "T")");
    const float alone = label.Layout().NaturalWidth();
    label.SetText("To");
    const auto pieces = label.Layout().Pieces();
    // Without kerning the second letter would start a full T width after the first, so the
    // distance would equal `alone`.
    EXPECT_LT(pieces[1].pen.x - pieces[0].pen.x, alone - 1);
}

TEST_F(LabelTest, NewTextAllocatesNothingAndMakesNoPixelsUntilItIsDrawn)
{
    Label& label = LoadLabel({100, 40}, R"("icons": "showroom", "text": "<sprite=0> 1111<size=16>K")");
    // Lays out once before the count, so that the cost of a first layout is not charged to the
    // texts below.
    label.Layout();
    const auto before = AllocationCount();
    for (const std::string_view text : {"<sprite=1> 987<size=16>M", "", "<b>20.5</b>\n346"})
    {
        label.SetText(text);
        EXPECT_EQ(label.IsVisible(), !text.empty());
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(Atlases::Instance().glyphs.TextureCount() + Atlases::Instance().pictures.TextureCount(), 0);

    At<CanvasGroup>("Ui/Text").SetAlpha(0);
    EXPECT_FALSE(label.IsVisible());
}

TEST_F(LabelTest, WhatIsMissingIsNamed)
{
    assets.Write("fonts/odd.json", R"({"faces": ["odd"]})");
    assets.Write("fonts/faces/odd.json", R"({"file": "/nowhere/Odd.ttf", "package": "fonts-odd"})");
    assets.Write("icons/sheets/odd.json", R"({"icons": [null, "teapot"]})");
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("font": "odd")", "/nowhere/Odd.ttf; install fonts-odd"},
        {R"("icons": "odd")", "icons/teapot.svg"},
        {R"("icons": "none")", "icons/sheets/none.json"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { LoadLabel({10, 10}, each.first); }, ThrowsMessage<DataError>(HasSubstr(each.second)));
}

} // namespace

namespace
{

TEST_F(LabelTest, CanBeFittedFromCode)
{
    Label& label = LoadLabel({400, 100}, R"("size": 30, "text": "FPS")");
    const Vec2 middle = label.ScreenRect().At(Vec2(0.5f));
    label.SetFit({.align = {0, 1}});
    // The screen rectangle follows the text, not the box; otherwise its middle would stay put when
    // the alignment changes.
    EXPECT_LT(label.ScreenRect().At(Vec2(0.5f)).x, middle.x - 100);
    EXPECT_GT(label.ScreenRect().At(Vec2(0.5f)).y, middle.y + 20);

    label.SetText("Bewegungsgeschwindigkeit der Mitarbeiter");
    // With neither wrapping nor shrinking, forty characters of size 30 stay on one line and run
    // past the 400 units.
    label.SetFit({.wraps = false, .minScale = 1});
    EXPECT_EQ(label.Layout().Scale(), 1);
    EXPECT_TRUE(label.Overflows());
}

} // namespace
