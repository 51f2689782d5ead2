#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

#include <type_traits>

/// Showing and hiding the objects that the scene names; an object the scene left unset is passed over.
namespace UIObjects
{

inline void SetShown(const Engine::Ref<Engine::Object>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

inline void HideAll(const Engine::List<Engine::Ref<Engine::Object>>& objects)
{
    for (const Engine::Ref<Engine::Object>& object : objects)
        SetShown(object, false);
}

/// Shows or hides entry `index` of `items`, if there is one: an object by activating it, a picture by enabling it.
template <class Items>
void ShowAt(const Items& items, int index, bool isShown)
{
    if (index < 0 || index >= items.Count() || !items[index])
        return;
    if constexpr (std::is_same_v<std::decay_t<decltype(*items[index])>, Engine::CanvasImage>)
        items[index]->SetEnabled(isShown);
    else
        items[index]->SetActive(isShown);
}

} // namespace UIObjects
