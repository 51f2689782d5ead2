/*
 * Loads a model from its file and builds recoloured copies on demand. Load enters the model itself
 * in `_variants` under the empty palette, so that asking for no changes gives back the original,
 * and Share can compare new copies with it too. `_variants` remembers the answer for each palette
 * asked for, while `_repainted` owns just the copies whose vertex colours were new.
 */
#include "engine/graphics/model.h"

#include "engine/models/model_builder.h"

#include <algorithm>

namespace Engine
{

std::unique_ptr<Model> Model::Load(const std::string& path)
{
    auto model = std::make_unique<Model>();
    model->_path = path;
    BuildModel(model->_shape, path, {});
    model->_shadowCaster = std::make_unique<Mesh>();
    BuildShadowCaster(*model->_shadowCaster, path);
    model->_shape.shadowCaster = model->_shadowCaster.get();
    model->_variants.push_back({{}, {model.get(), ReadModelTint(path, {})}});
    return model;
}

Model::Variant Model::Painted(const Palette& palette) const
{
    if (_original)
        return _original->Painted(palette);
    for (const auto& [known, variant] : _variants)
        if (known == palette)
            return variant;

    auto painted = std::make_unique<Model>();
    painted->_original = this;
    BuildModel(painted->_shape, _path, palette);
    // Borrowed: the caster stays with the original, which owns its copies and so outlives this
    // pointer.
    painted->_shape.shadowCaster = _shape.shadowCaster;
    const Variant variant{&Share(std::move(painted)), ReadModelTint(_path, palette)};
    _variants.emplace_back(palette, variant);
    return variant;
}

const Model& Model::Share(std::unique_ptr<Model> painted) const
{
    for (const auto& [palette, variant] : _variants)
        if (std::ranges::equal(variant.model->_shape.vertices, painted->_shape.vertices, {}, &MeshVertex::color,
                               &MeshVertex::color))
            return *variant.model;
    return *_repainted.emplace_back(std::move(painted));
}

} // namespace Engine
