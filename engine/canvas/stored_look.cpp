/*
 * On each enabling, reads one number from Prefs and applies the entries it picks to a CanvasImage
 * (colour and sprite) and a Label (material) on the same object, whichever are there. A number
 * that changes while the component stays enabled is not noticed until the next enabling.
 */
#include "engine/canvas/stored_look.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/scene/object.h"
#include "engine/sprites/sprite.h"
#include "engine/text/font_material.h"

namespace Engine
{
namespace
{

/// The entry for `index`, or the first one when the list does not reach it.
template <class T>
const T& Pick(const List<T>& entries, int index)
{
    // The list must not be empty, or `entries[0]` throws; callers test Count first. With three
    // entries, both 5 and -1 give entry 0.
    return entries.HasIndex(index) ? entries[index] : entries[0];
}

} // namespace

void StoredLook::Fields(FieldList& fields)
{
    Component::Fields(fields);
    fields("key", _key);
    fields("colors", _colors);
    fields("sprites", _sprites);
    fields("materials", _materials);
}

void StoredLook::Check() const
{
    Require(!_key.empty(), "key", "must name the stored number");
}

void StoredLook::OnEnable()
{
    const int index = Prefs::GetInt(_key);
    if (auto* image = Owner().Get<CanvasImage>().Get())
    {
        if (_colors.Count() > 0)
            image->SetColor(Pick(_colors, index));
        if (_sprites.Count() > 0)
            image->SetSprite(Pick(_sprites, index));
    }
    if (auto* label = Owner().Get<Label>().Get(); label && _materials.Count() > 0)
        label->SetMaterial(Pick(_materials, index));
}

} // namespace Engine
