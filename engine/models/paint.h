#pragma once

#include "engine/models/palette.h"
#include "engine/scene/component.h"

namespace Engine
{

/// Gives the named colours of all models on and below its object, as it wakes: a cafe's palette, a customer's
/// clothes. A `Paint` further down adds to it.
class Paint : public Component
{
public:
    /// Its own and those from above. A model that is set later gets them through `Model::Painted`.
    Palette Colors() const;

    /// Builds every coloured model that the `Paint`s on and below `tree` will ask for when a copy of it wakes, so
    /// that the copy finds them made: for a template, while a loading screen is up. Nothing in `tree` wakes or
    /// changes.
    static void Prepare(const Object& tree);

    void Fields(FieldList& fields) override;

private:
    /// Names with their recipes, mixed in this order. An override adds to them.
    struct Recipes
    {
        std::vector<std::pair<std::string, std::string>> entries;

        void AddTo(Palette& palette) const;
    };

    friend void ReadValue(const DataNode& node, Recipes& recipes);

    void Awake() override;

    Recipes _recipes;
};

} // namespace Engine
