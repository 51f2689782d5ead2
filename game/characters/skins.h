#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

/// The decoration looks of the characters: one object per decoration index.
namespace Skins
{

/// Shows entry `index` and hides the others; an index without an object leaves all as they are.
inline void ShowOnly(const Engine::List<Engine::Ref<Engine::Object>>& skins, int index)
{
    if (!skins.HasIndex(index) || !skins[index])
        return;
    for (const Engine::Ref<Engine::Object>& skin : skins)
        if (skin)
            skin->SetActive(false);
    skins[index]->SetActive(true);
}

} // namespace Skins
