#pragma once

#include "engine/canvas/graphic_list.h"
#include "engine/graphics/world_graphic.h"

namespace Engine
{

/// Shows the images and labels of its object and of those below in the world, flat in the object's XY plane: a
/// balloon, a sign, the print on a pad. The object's scale is metres to a canvas unit. They take no pointer.
class WorldCanvas final : public WorldGraphic
{
public:
    const FlatMesh& Geometry() override;
    void Check() const override;

private:
    GraphicList _graphics;
    FlatMesh _mesh;
};

} // namespace Engine
