#pragma once

#include "engine/assets/fields.h"

namespace Engine
{

/// The finish of a label's letters. Lengths are ems.
struct FontMaterial
{
    static constexpr std::string_view kFolder = "fonts/materials";
    /// What is left of a distance field's reach after bold type and the soft edge.
    static constexpr float kWidestOutline = 0.18f;

    float outline = 0;
    Color outlineColor;
    /// The shadow has the shape of the outlined letters. There is none while this is zero.
    Vec2 shadow{0};
    /// That of the outline unless given.
    std::optional<Color> shadowColor;

    void Fields(FieldList& fields)
    {
        fields("outline", outline);
        fields("outlineColor", outlineColor);
        fields("shadow", shadow);
        fields("shadowColor", shadowColor);
    }

    void Check() const { Require(outline >= 0 && outline <= kWidestOutline, "outline", "must be from 0 to 0.18"); }
};

} // namespace Engine
