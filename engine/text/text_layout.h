#pragma once

#include "engine/math/rect.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine
{

class Brush;
class Sprite;
struct Font;
struct FontMaterial;
struct Glyph;
struct IconSheet;

/// How a text is put into its box.
struct TextFit
{
    /// Where it stands in the room left over: (0, 0) is bottom left, (1, 1) top right.
    Vec2 align{0.5f};
    bool wraps = true;
    /// A text that is too large shrinks, but not below this share of its size.
    float minScale = 0.5f;
    /// Ems from one baseline to the next.
    float lineHeight = 1.2f;
};

/// A text as glyphs and icons, each in its place. It keeps its memory from one text to the next.
class TextLayout
{
public:
    struct Piece
    {
        Letter letter;
        /// Null for an icon and for a line break.
        const Glyph* glyph = nullptr;
        const Sprite* icon = nullptr;
        /// Both at full size. The kerning is that to the piece before.
        float advance = 0;
        float kerning = 0;
        /// Whether a line may start with it.
        LineBreak breakBefore = LineBreak::Never;
        bool followsWordGap = false;
        /// On the baseline.
        Vec2 pen{0};
    };

    /// Takes a new text, which then has to be arranged.
    void Shape(std::string_view text, float size, const Font& font, const IconSheet* icons);
    void Arrange(const Rect& box, const TextFit& fit);
    void Paint(const Brush& brush, Color color, const FontMaterial* material) const;

    std::span<const Piece> Pieces() const { return _pieces; }
    /// Characters that no face has, and icons that the sheet lacks.
    int MissingCount() const { return _missingCount; }
    /// Neither wrapped nor shrunk.
    float NaturalWidth() const;

    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Less than 1 when the text had to shrink.
    float Scale() const { return _scale; }
    const Rect& Bounds() const { return _bounds; }
    bool Overflows() const { return _overflows; }
    /// Whether a line ends inside a word, as it does when even the smallest size cannot keep the words whole.
    bool SplitsWord() const { return std::ranges::any_of(_lines, &Line::splitsWord); }

private:
    /// Its lengths are at full size.
    struct Line
    {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        /// Of its largest letter.
        float size = 0;
        bool splitsWord = false;
    };

    void AddGlyph(const Letter& letter, const Font& font);
    void AddIcon(const Letter& letter, int index, const IconSheet* icons);

    Line TakeLine(size_t first, float width) const;
    /// Breaks the text into lines, and returns the size of them all.
    Vec2 BreakLines(float width, const TextFit& fit);
    void PlaceLine(const Line& line, Vec2 start);

    /// With `isPlain`, colour tags are ignored.
    void PaintGlyphs(const Brush& brush, Color color, bool isPlain, float outline, Vec2 shift) const;
    void PaintIcons(const Brush& brush, float alpha) const;

    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    Rect _bounds;
    float _scale = 1;
    int _missingCount = 0;
    bool _overflows = false;
};

} // namespace Engine
