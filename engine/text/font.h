#pragma once

#include "engine/assets/resources.h"
#include "engine/text/typeface.h"

namespace Engine
{

/// A chain of typefaces: each character comes from the first that has it.
struct Font
{
    static constexpr std::string_view kFolder = "fonts";

    List<Asset<Typeface>> faces;

    void Fields(FieldList& fields) { fields("faces", faces); }
    void Check() const { Require(!faces.IsEmpty() && !faces.Contains({}), "faces", "must name one face or more"); }

    /// The first face's sign for a missing character when none has it.
    const Glyph& GlyphOf(char32_t character) const
    {
        for (const Asset<Typeface>& face : faces)
            if (const Glyph& glyph = face->GlyphOf(character); glyph.index != 0)
                return glyph;
        return faces[0]->GlyphOf(character);
    }
};

} // namespace Engine
