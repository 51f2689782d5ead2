#pragma once

#include "engine/assets/resources.h"
#include "engine/sprites/sprite.h"

namespace Engine
{

/// The icons that `<sprite=N>` picks from. An entry may be empty.
struct IconSheet
{
    static constexpr std::string_view kFolder = "icons/sheets";

    List<Asset<Sprite>> icons;

    void Fields(FieldList& fields) { fields("icons", icons); }
};

} // namespace Engine
