/*
 * Sets a text in three steps that have to run in this order. `Shape` turns it into pieces with
 * advances at full size and notes where lines may break; `Arrange` breaks lines at smaller and
 * smaller scales until they fit or the limit is reached, then gives each piece its pen; `Paint`
 * draws the pieces from those pens. `NaturalWidth` needs only the first step. Pieces point to
 * glyphs kept by the typefaces and to sprites, which must outlive them.
 */
#include "engine/text/text_layout.h"

#include "engine/sprites/brush.h"
#include "engine/sprites/icon_sheet.h"
#include "engine/text/font.h"
#include "engine/text/font_material.h"
#include "engine/text/line_breaks.h"

#include <limits>

namespace Engine
{
namespace
{

// In ems.
/// From the baseline up to the middle of a capital, which is what looks centred in a box.
constexpr float kMiddle = 0.35f;
constexpr float kIconSize = 1.2f;
constexpr float kBoldThickening = 0.015f;

constexpr float kShrinkStep = 0.97f;
/// A box that was made to measure must not lose its last letter to rounding.
constexpr float kSlack = 1.0001f;
constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Enough for any price or countdown.
constexpr size_t kReservedPieces = 12;
constexpr size_t kReservedLines = 3;

} // namespace

void TextLayout::Shape(std::string_view text, float size, const Font& font, const IconSheet* icons)
{
    _pieces.clear();
    _pieces.reserve(kReservedPieces);
    _lines.clear();
    _lines.reserve(kReservedLines);
    _missingCount = 0;
    RichTextReader reader(text, size);
    // A word gap makes no piece of its own. The flag carries it to the next piece that is added,
    // even past control characters, which add none.
    bool isAtWordGap = false;
    while (const std::optional<Letter> letter = reader.Next())
    {
        const size_t count = _pieces.size();
        if (letter->character == kWordGap && !letter->icon)
            isAtWordGap = true;
        else if (letter->icon)
            AddIcon(*letter, *letter->icon, icons);
        else if (letter->character == U'\n')
            _pieces.push_back({*letter});
        else if (letter->character >= U' ')
            AddGlyph(*letter, font);
        if (_pieces.size() > count)
            _pieces.back().followsWordGap = std::exchange(isAtWordGap, false);
    }
    // An icon has the character 0, which counts as a letter of a script with spaces. It therefore
    // stays on one line with a number written right beside it.
    for (size_t i = 1; i < _pieces.size(); ++i)
        _pieces[i].breakBefore =
            BreakBetween(_pieces[i - 1].letter.character, _pieces[i].letter.character, _pieces[i].followsWordGap);
}

void TextLayout::AddGlyph(const Letter& letter, const Font& font)
{
    const Glyph& glyph = font.GlyphOf(letter.character);
    // An icon or a line break has no glyph and so ends the kerning. Glyph numbers mean something
    // only within one face, hence the comparison of faces.
    const Glyph* before = _pieces.empty() ? nullptr : _pieces.back().glyph;
    const float kerning = before && before->face == glyph.face ? glyph.face->Kerning(*before, glyph) : 0;
    // Bold strokes grow on both sides, which adds 0.03 em: 0.6 at size 20.
    const float advance = glyph.advance + (letter.isBold ? 2 * kBoldThickening : 0);
    _pieces.push_back({letter, &glyph, nullptr, advance * letter.size, kerning * letter.size});
    _missingCount += glyph.index == 0 ? 1 : 0;
}

void TextLayout::AddIcon(const Letter& letter, int index, const IconSheet* icons)
{
    // Without a sheet, or with a number outside it, the piece keeps its width as an empty place
    // and counts as missing.
    const Sprite* icon = icons && icons->icons.HasIndex(index) ? icons->icons[index].Get() : nullptr;
    _pieces.push_back({letter, nullptr, icon, kIconSize * letter.size});
    _missingCount += icon ? 0 : 1;
}

float TextLayout::NaturalWidth() const
{
    float width = 0;
    for (Line line; line.end < _pieces.size(); width = std::max(width, line.width))
        line = TakeLine(line.end, kEndless);
    return width;
}

// Takes pieces until one no longer fits, then goes back to the last place where a line may end.
// The line is copied at each such place with its width and size so far, so going back needs no new
// measuring. Breaks between words win over later ones inside a word.
TextLayout::Line TextLayout::TakeLine(size_t first, float width) const
{
    Line line{first, first};
    std::optional<Line> atLastBreak;
    std::optional<Line> atLastBreakInWord;
    for (float pen = 0; line.end < _pieces.size();)
    {
        const Piece& piece = _pieces[line.end];
        const bool isFirst = line.end == first;
        if (!isFirst && piece.breakBefore != LineBreak::Never)
            (piece.breakBefore == LineBreak::BetweenWords ? atLastBreak : atLastBreakInWord) = line;
        pen += piece.advance + (isFirst ? 0 : piece.kerning);

        const bool endsLine = piece.letter.character == U'\n';
        // Spaces move the pen but not the width, so those at the end of a line neither overflow
        // nor push it off centre. With advances of 10, 5 for a space, and 10, the width goes 10,
        // 10, 25.
        const bool takesRoom = !endsLine && !IsBreakingSpace(piece.letter.character);
        // The first piece is taken however wide it is, or a narrow box would hold the loops of the
        // callers in place for ever.
        if (takesRoom && pen > width && !isFirst)
        {
            if (atLastBreak)
                return *atLastBreak;
            // Without even a break inside a word, the line ends just before the piece that did not
            // fit.
            Line split = atLastBreakInWord.value_or(line);
            split.splitsWord = true;
            return split;
        }
        line.width = takesRoom ? pen : line.width;
        // A line break or space counts only at the start of its line, which gives an empty line
        // its height.
        line.size = takesRoom || isFirst ? std::max(line.size, piece.letter.size) : line.size;
        ++line.end;
        if (endsLine)
            break;
    }
    return line;
}

Vec2 TextLayout::BreakLines(float width, const TextFit& fit)
{
    _lines.clear();
    Vec2 size{0};
    for (size_t next = 0; next < _pieces.size(); next = _lines.back().end)
    {
        const Line& line = _lines.emplace_back(TakeLine(next, fit.wraps ? width : kEndless));
        size.x = std::max(size.x, line.width);
        // Two lines of size 20 at a line height of 1.2 make 20 + 24 = 44.
        size.y += line.size * (next == 0 ? 1 : fit.lineHeight);
    }
    return size;
}

void TextLayout::Arrange(const Rect& box, const TextFit& fit)
{
    // A word is split only when shrinking cannot keep it whole.
    Vec2 size{0};
    for (_scale = 1;; _scale = std::max(_scale * kShrinkStep, fit.minScale))
    {
        // The room grows instead of the pieces shrinking: at scale 0.5 a box 100 wide offers about
        // 200. More then fits on a line, so the lines are broken anew at each scale.
        const Vec2 room = box.Size() * kSlack / _scale;
        size = BreakLines(room.x, fit);
        _overflows = !_lines.empty() && (size.x > room.x || size.y > room.y);
        // The limit ends the search even when the text is still too large.
        if (_scale <= fit.minScale || (!_overflows && !SplitsWord()))
            break;
    }

    size *= _scale;
    // The same point of box and text is brought together: their centres at 0.5, their top right
    // corners at 1.
    _bounds.min = box.At(fit.align) - size * fit.align;
    _bounds.max = _bounds.min + size;
    float bottom = _bounds.max.y;
    for (const Line& line : _lines)
    {
        const float em = line.size * _scale;
        // Goes down from the top edge by the same distances that `BreakLines` added up; the two
        // must agree, or the lines leave the bounds.
        bottom -= em * (line.first == 0 ? 1 : fit.lineHeight);
        // The baseline stands 0.15 em above the bottom of its line, which puts the middle of a
        // capital, 0.35 em higher, at half the em.
        PlaceLine(line, {_bounds.min.x + (size.x - line.width * _scale) * fit.align.x, bottom + (0.5f - kMiddle) * em});
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 start)
{
    Vec2 pen = start;
    for (size_t i = line.first; i < line.end; ++i)
    {
        Piece& piece = _pieces[i];
        // Leaves out the first kerning as `TakeLine` does, so that the placed width is the
        // measured one.
        pen.x += i == line.first ? 0 : piece.kerning * _scale;
        piece.pen = pen;
        pen.x += piece.advance * _scale;
    }
}

// Layer by layer, so that no outline covers the letter before it.
void TextLayout::Paint(const Brush& brush, Color color, const FontMaterial* material) const
{
    // The layers show through each other in a fade, so the dark ones go sooner, or the letters would turn muddy.
    const float opacity = color.a * brush.Tint().a;
    // With a colour alpha of 0.5 and an opaque brush this gives 0.125, against 0.5 for the
    // letters.
    const Color fade = Color().WithAlpha(color.a * opacity * opacity);
    PaintIcons(brush, color.a);
    if (material && material->shadow != Vec2(0))
    {
        const Color shadowColor = material->shadowColor.value_or(material->outlineColor);
        PaintGlyphs(brush, shadowColor * fade, true, material->outline, material->shadow);
    }
    if (material && material->outline > 0)
        PaintGlyphs(brush, material->outlineColor * fade, true, material->outline, Vec2(0));
    PaintGlyphs(brush, color, false, 0, Vec2(0));
}

void TextLayout::PaintGlyphs(const Brush& brush, Color color, bool isPlain, float outline, Vec2 shift) const
{
    for (const Piece& piece : _pieces)
    {
        if (!piece.glyph)
            continue;
        const Letter& letter = piece.letter;
        const Typeface& face = *piece.glyph->face;
        const Glyph::Picture& picture = face.PictureOf(*piece.glyph);
        const float em = letter.size * _scale;
        const Vec2 origin = piece.pen + shift * em;
        // Growth moves the edge value below one half: 0.05 em gives 0.5 - 0.5 * 0.05 / 0.25 = 0.4.
        // At a growth of `kReach` it is 0 and the field has no more to give.
        const float growth = face.Thickening() + (letter.isBold ? kBoldThickening : 0) + outline;
        brush.Quad({origin + picture.bounds.min * em, origin + picture.bounds.max * em}, picture.region,
                   letter.color && !isPlain ? letter.color->WithAlpha(letter.color->a * color.a) : color,
                   0.5f - 0.5f * growth / Typeface::kReach);
    }
}

void TextLayout::PaintIcons(const Brush& brush, float alpha) const
{
    for (const Piece& piece : _pieces)
    {
        if (!piece.icon)
            continue;
        const float em = piece.letter.size * _scale;
        // Centres the icon on the middle of a capital: it reaches from 0.25 em below the baseline
        // to 0.95 em above.
        const Vec2 corner = piece.pen + Vec2(0, kMiddle - kIconSize / 2) * em;
        brush.Stamp(FitInside({corner, corner + kIconSize * em}, piece.icon->NativeSize()), *piece.icon,
                    Color().WithAlpha(alpha));
    }
}

} // namespace Engine
