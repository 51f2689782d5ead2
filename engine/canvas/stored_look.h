#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine
{

class Sprite;
struct FontMaterial;

/// Dresses the image or label of its object as a number in the store picks, such as the place where the game was left:
/// the number is an index into each of its lists of colours, sprites and letter finishes, and an empty list leaves
/// that part as the data gave it. A number that is not stored, or that a list does not reach, takes the list's first
/// entry. It looks again each time the object is shown, so a panel opened after the number changed wears the new look.
class StoredLook final : public Component
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

protected:
    void OnEnable() override;

private:
    std::string _key;
    List<Color> _colors;
    List<Asset<Sprite>> _sprites;
    List<Asset<FontMaterial>> _materials;
};

} // namespace Engine
