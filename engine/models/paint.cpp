#include "engine/models/paint.h"

#include "engine/assets/fields.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"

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

} // namespace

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
