#pragma once

#include "engine/graphics/flat_mesh.h"
#include "engine/math/matrix.h"
#include "engine/scene/component.h"

#include <span>

namespace Engine
{

/// Changes what the graphic on its own object has just painted: tints it, mirrors it, bends it. Effects run in the
/// order of the object's components, each on what the one before left.
class MeshEffect : public Component
{
public:
    /// `vertices` are in the mesh's space; `toMesh` takes the graphic's own space there.
    virtual void ModifyMesh(std::span<FlatVertex> vertices, const Mat4& toMesh) const = 0;

protected:
    MeshEffect() = default;
};

} // namespace Engine
