#include "engine/models/paint.h"

#include "engine/assets/fields.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"

#include <optional>

namespace Engine
{
namespace
{

void Apply(const Palette& palette, const Object& object)
{
    if (const Ref<ModelRenderer> renderer = object.Get<ModelRenderer>(); renderer && renderer->Model())
    {
        const Model::Variant variant = renderer->Model()->Painted(palette);
        renderer->SetModel(Asset(variant.model));
        renderer->SetTint(variant.tint.value_or(renderer->Tint()));
    }
    for (const Object& child : object.Children())
        if (!child.Get<Paint>())
            Apply(palette, child);
}

/// What `Apply` will ask of each model as the `Paint`s wake: a model takes the colours of the nearest `Paint` on or
/// above it, and one with none above stays as it is.
void PrepareBelow(const Object& object, const Palette* above)
{
    std::optional<Palette> own;
    if (const Ref<Paint> paint = object.Get<Paint>())
        above = &own.emplace(paint->Colors());
    if (const Ref<ModelRenderer> renderer = object.Get<ModelRenderer>(); above && renderer && renderer->Model())
        renderer->Model()->Painted(*above);
    for (const Object& child : object.Children())
        PrepareBelow(child, above);
}

} // namespace

void Paint::Prepare(const Object& tree)
{
    const Ref<Object> parent = tree.Parent();
    const Ref<Paint> above = parent ? parent->GetInParents<Paint>() : nullptr;
    const std::optional<Palette> colors = above ? std::optional(above->Colors()) : std::nullopt;
    PrepareBelow(tree, colors ? &*colors : nullptr);
}

void Paint::Recipes::AddTo(Palette& palette) const
{
    for (const auto& [name, recipe] : entries)
        palette.Set(name, palette.Mix(recipe));
}

void ReadValue(const DataNode& node, Paint::Recipes& recipes)
{
    // Mixing them once here finds a bad one while its place in the file is still known.
    Palette trial;
    recipes.AddTo(trial);
    for (const DataNode& entry : Palette::EntriesOf(node))
    {
        trial.Set(entry.Key(), trial.Read(entry));
        recipes.entries.emplace_back(entry.Key(), entry.AsText());
    }
}

Palette Paint::Colors() const
{
    const Ref<Object> parent = Owner().Parent();
    const Ref<Paint> above = parent ? parent->GetInParents<Paint>() : nullptr;
    Palette palette = above ? above->Colors() : Palette();
    _recipes.AddTo(palette);
    return palette;
}

void Paint::Fields(FieldList& fields)
{
    fields("colors", _recipes);
}

void Paint::Awake()
{
    Apply(Colors(), Owner());
}

} // namespace Engine
