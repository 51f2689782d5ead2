/*
 * Gathers its object's graphics anew at each Geometry call and paints them into one reused mesh,
 * through the inverse world matrix.
 */
#include "engine/canvas/world_canvas.h"

#include "engine/canvas/canvas.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine
{

const FlatMesh& WorldCanvas::Geometry()
{
    _mesh.Clear();
    // Things pop in from scale 0, which has no inverse.
    const Mat4& toWorld = Transform().WorldMatrix();
    // Besides 0, this turns away a denormal, infinite or NaN determinant; the mesh then stays
    // empty.
    if (!std::isnormal(glm::determinant(Mat3(toWorld))))
        return _mesh;

    _graphics.Clear();
    _graphics.Add(Owner());
    _graphics.Paint(_mesh, glm::affineInverse(toWorld));
    return _mesh;
}

void WorldCanvas::Check() const
{
    const Ref<Object> parent = Owner().Parent();
    if (Owner().GetInParents<Canvas>() || (parent && parent->GetInParents<WorldCanvas>()))
        throw Error("a canvas cannot lie inside another");
}

} // namespace Engine
