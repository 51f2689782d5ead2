#pragma once

#include "engine/graphics/mesh.h"
#include "engine/models/palette.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// An asset: a list of coloured primitives, merged into one mesh at load. docs/models.md has the format.
class Model
{
public:
    static constexpr std::string_view kFolder = "models";

    /// How to draw a model in other colours.
    struct Variant
    {
        const Model* model = nullptr;
        /// Set for a model of one colour, which stays white so that all its variants are drawn in one go.
        std::optional<Color> tint;
    };

    static std::unique_ptr<Model> Load(const std::string& path);

    const Mesh& Shape() const { return _shape; }

    /// The same file in the colours of `palette`, built on first use. Variants that look alike are one model.
    Variant Painted(const Palette& palette) const;

private:
    const Model& Share(std::unique_ptr<Model> painted) const;

    std::string _path;
    Mesh _shape;
    /// Only in the original: a shadow does not show the variants' colours.
    std::unique_ptr<Mesh> _shadowCaster;
    /// Null unless this is a variant.
    const Model* _original = nullptr;
    mutable std::vector<std::unique_ptr<Model>> _repainted;
    mutable std::vector<std::pair<Palette, Variant>> _variants;
};

} // namespace Engine
