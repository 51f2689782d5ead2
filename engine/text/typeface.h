#pragma once

#include "engine/sprites/atlas.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

class FieldList;
class Typeface;

/// One character of one typeface. Lengths are ems, from the pen's place on the baseline.
struct Glyph
{
    const Typeface* face = nullptr;
    /// The typeface's own number for it; 0 is its sign for a character that it lacks.
    uint32_t index = 0;
    float advance = 0;

    struct Picture
    {
        /// Empty for a space.
        Rect bounds;
        TextureRegion region;
    };

    /// Made when the glyph is first drawn.
    mutable std::optional<Picture> picture;
};

/// One face of an installed font file. The file is opened when a character is first asked of it.
class Typeface
{
public:
    static constexpr std::string_view kFolder = "fonts/faces";
    /// Ems. A glyph's distance field ends this far from its outline, which limits outlines and thickening together.
    static constexpr float kReach = 0.25f;

    static std::unique_ptr<Typeface> Load(const std::string& path);

    Typeface();
    ~Typeface();

    void Fields(FieldList& fields);

    const Glyph& GlyphOf(char32_t character) const;
    /// What to add to the advance between two glyphs of this face.
    float Kerning(const Glyph& left, const Glyph& right) const;
    const Glyph::Picture& PictureOf(const Glyph& glyph) const;
    /// Ems by which every stroke grows on each side.
    float Thickening() const { return _thickening; }
    /// The name of its asset, such as "quicksand".
    const std::string& Name() const { return _name; }

private:
    class File;

    File& Opened() const;

    std::string _name;
    std::string _path;
    std::string _package;
    int _faceIndex = 0;
    float _thickening = 0;
    float _letterSpacing = 0;
    bool _isKerned = false;

    mutable std::unique_ptr<File> _file;
    /// These have their places from the start, so that a counter never allocates for a new digit.
    mutable std::array<Glyph, 128> _ascii;
    mutable std::map<char32_t, Glyph> _others;
};

} // namespace Engine
