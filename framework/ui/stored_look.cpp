/*
 * Gives the image and the label on the same object the look picked by a number in the device
 * preferences. The number is read when the component is enabled, so a preference changed later is
 * not picked up here until the next enabling.
 */
#include "framework/ui/stored_look.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/scene/object.h"
#include "engine/sprites/sprite.h"
#include "engine/text/font_material.h"

namespace Quillet::Util
{
namespace
{

/// The entry for `index`, or the first one when the list does not reach it.
template <class T>
const T& Pick(const Engine::List<T>& entries, int index)
{
    return entries.HasIndex(index) ? entries[index] : entries[0];
}

} // namespace

void StoredLook::Fields(Engine::FieldList& fields)
{
    Component::Fields(fields);
    fields("key", _key);
    fields("colors", _colors);
    fields("sprites", _sprites);
    fields("materials", _materials);
}

void StoredLook::Check() const
{
    Engine::Require(!_key.empty(), "key", "must name the stored number");
}

void StoredLook::OnEnable()
{
    const int index = Engine::Prefs::GetInt(_key);
    if (auto* image = Owner().Get<Engine::CanvasImage>().Get())
    {
        // An empty list leaves that part of the image as it is, and keeps Pick from falling back
        // to a first entry that does not exist.
        if (_colors.Count() > 0)
            image->SetColor(Pick(_colors, index));
        if (_sprites.Count() > 0)
            image->SetSprite(Pick(_sprites, index));
    }
    if (auto* label = Owner().Get<Engine::Label>().Get(); label && _materials.Count() > 0)
        label->SetMaterial(Pick(_materials, index));
}

} // namespace Quillet::Util
