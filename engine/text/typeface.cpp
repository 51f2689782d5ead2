/*
 * Supplies the glyphs, kerning and pictures of one font face, each worked out when first asked
 * for. `Load` reads the description and checks that the font file exists; the first question about
 * a character makes `Opened` create the `File`, which holds the FreeType and stb state. Glyphs and
 * their pictures are then kept in mutable members. The const methods therefore write to shared
 * state, and calls from several threads would need a lock around them.
 */
#include "engine/text/typeface.h"

#include "engine/assets/resources.h"
#include "engine/text/distance_field.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <stb_truetype.h>

#include <filesystem>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace Engine
{
namespace
{

constexpr int kTexelsPerEm = 48;
// 0.25 em of 48 texels is a margin of 12 texels.
constexpr int kReachTexels = static_cast<int>(Typeface::kReach * kTexelsPerEm);
/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kStepsPerTexel = FT_Pos{64} * kCoveragePerTexel;

Vec2 InTexels(FT_Pos x, FT_Pos y)
{
    return Vec2(x, y) / float{kStepsPerTexel};
}

} // namespace

/// FreeType maps the file into memory, so only the pages that hold our glyphs are ever read.
class Typeface::File
{
public:
    File(const std::string& path, int faceIndex, bool isKerned)
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Takes ownership before anything below can throw, so a font that fails to open still
        // frees the library.
        _library.reset(library);
        if (FT_New_Face(library, Resources::Locate(path).value_or("").c_str(), faceIndex, &_face) != 0 ||
            FT_Set_Pixel_Sizes(_face, 0, kTexelsPerEm * kCoveragePerTexel) != 0)
            throw DataError(fmt::format("{}: face {} of this font file cannot be read", path, faceIndex));
        if (isKerned)
            OpenKerning(path, faceIndex);
    }

    uint32_t IndexOf(char32_t character) const { return FT_Get_Char_Index(_face, character); }

    float Advance(uint32_t index) const
    {
        FT_Fixed advance = 0;
        // Without scaling, FreeType answers in font units: 600 in a face of 1000 units per em is
        // 0.6. A failed query counts as no advance.
        return FT_Get_Advance(_face, index, FT_LOAD_NO_SCALE, &advance) == 0 ? InEms(advance) : 0;
    }

    float Kerning(uint32_t left, uint32_t right) const
    {
        if (!_kerning)
            return 0;
        // Both libraries number glyphs as the font file does, so an index from FreeType is valid
        // here.
        return InEms(stbtt_GetGlyphKernAdvance(&*_kerning, static_cast<int>(left), static_cast<int>(right)));
    }

    Glyph::Picture Draw(uint32_t index)
    {
        FT_Outline& outline = _face->glyph->outline;
        // The load fills the slot that `outline` refers to, so the points may be counted only
        // after it. A space has none and gets an empty picture.
        if (FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || outline.n_points == 0)
            return {};

        FT_BBox box{};
        FT_Outline_Get_CBox(&outline, &box);
        // Rounds outwards to whole texels and adds the reach on each side: an outline from 0.5 to
        // 20.3 texels takes the range from -12 to 33. Without the margin the field would be cut
        // off where outlines and bold strokes need it.
        const Int2 low = Int2(glm::floor(InTexels(box.xMin, box.yMin))) - kReachTexels;
        const Int2 high = Int2(glm::ceil(InTexels(box.xMax, box.yMax))) + kReachTexels;
        const Int2 size = high - low;
        // The bitmap begins at the origin, so the low corner has to be moved there before drawing.
        FT_Outline_Translate(&outline, -low.x * kStepsPerTexel, -low.y * kStepsPerTexel);

        const std::vector<uint8_t> field = MakeDistanceField(Cover(outline, size), size, kReachTexels);
        return {{Vec2(low) / float{kTexelsPerEm}, Vec2(high) / float{kTexelsPerEm}},
                Atlases::Instance().glyphs.Add(size, field)};
    }

private:
    float InEms(FT_Pos fontUnits) const
    {
        return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
    }

    /// FreeType knows only the old kerning table, which our fonts do not have; stb also reads the newer one.
    void OpenKerning(const std::string& path, int faceIndex)
    {
        // stb keeps pointers into these bytes, so they must stay unchanged for as long as
        // `_kerning` is in use.
        _bytes = Resources::ReadFile(path);
        const auto* bytes = reinterpret_cast<const uint8_t*>(_bytes.data());
        // A font that stb cannot read is no error: the face goes on, and `Kerning` returns 0.
        if (!stbtt_InitFont(&_kerning.emplace(), bytes, stbtt_GetFontOffsetForIndex(bytes, faceIndex)))
            _kerning.reset();
    }

    std::vector<uint8_t> Cover(FT_Outline& outline, Int2 texels) const
    {
        const Int2 pixels = texels * kCoveragePerTexel;
        std::vector<uint8_t> coverage(static_cast<size_t>(pixels.x) * pixels.y);
        // One byte for each pixel and no padding, so the pitch equals the width.
        const FT_Bitmap bitmap{.rows = static_cast<unsigned>(pixels.y),
                               .width = static_cast<unsigned>(pixels.x),
                               .pitch = pixels.x,
                               .buffer = coverage.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(_library.get(), &outline, &bitmap);
        return coverage;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, &FT_Done_FreeType};
    /// Owned by the library.
    FT_Face _face = nullptr;
    std::string _bytes;
    std::optional<stbtt_fontinfo> _kerning;
};

Typeface::Typeface() = default;

// Defined here, where `File` is complete, as the unique pointer needs to destroy it.
Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Load(const std::string& path)
{
    const DataNode data = Resources::ReadData(path);
    auto face = std::make_unique<Typeface>();
    FieldList::Of(*face).Read(data);
    face->_name = std::filesystem::path(path).stem().string();
    // Checked now although the file is opened later, so that a missing font is reported on
    // loading, with the package to install, and not at the first letter.
    if (!Resources::Locate(face->_path))
        data.FailAt("file", fmt::format("there is no font file {}; install {}", face->_path, face->_package));
    return face;
}

void Typeface::Fields(FieldList& fields)
{
    fields("file", _path);
    fields("package", _package);
    fields("face", _faceIndex);
    fields("thickening", _thickening);
    fields("letterSpacing", _letterSpacing);
    fields("kerned", _isKerned);
}

const Glyph& Typeface::GlyphOf(char32_t character) const
{
    // References to glyphs stay valid as more are added, since a map does not move its nodes. Text
    // layouts keep such pointers.
    Glyph& glyph = character < _ascii.size() ? _ascii[character] : _others[character];
    // A slot without a face has not been filled yet.
    if (!glyph.face)
    {
        const uint32_t index = Opened().IndexOf(character);
        glyph = {this, index, Opened().Advance(index) + _letterSpacing};
    }
    return glyph;
}

float Typeface::Kerning(const Glyph& left, const Glyph& right) const
{
    return Opened().Kerning(left.index, right.index);
}

const Glyph::Picture& Typeface::PictureOf(const Glyph& glyph) const
{
    // Waits for the first drawing, so text that is only measured takes no room in the atlas.
    if (!glyph.picture)
        glyph.picture = Opened().Draw(glyph.index);
    return *glyph.picture;
}

Typeface::File& Typeface::Opened() const
{
    // Can throw a `DataError` if the file turns out to be unreadable, and so can each method that
    // comes through here.
    if (!_file)
        _file = std::make_unique<File>(_path, _faceIndex, _isKerned);
    return *_file;
}

} // namespace Engine
