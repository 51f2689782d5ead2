#pragma once

#include "engine/graphics/mesh.h"
#include "engine/models/contour.h"

namespace Engine
{

// Every primitive is a profile, whose x points outwards and whose y up, carried round a rim on the ground. These add
// white, solid triangles.

/// Turns `profile` about the Y axis, through `radians` centred on +Z. If that is less than a full turn, the cut
/// faces of a profile that ends where it began, or on the axis at both ends, are filled.
void AddRevolved(Mesh& mesh, const Contour& profile, float radians, const Fineness& fineness);

/// Raises a closed `rim`, whose x is Z and whose y is X, from the ground to `height`, its top and bottom edges
/// rounded by `bevel`. With no height only the top is made.
void AddPrism(Mesh& mesh, const Contour& rim, float height, float bevel, const Fineness& fineness);

/// Joins the vertices that lie and face alike, and drops the unused ones.
void Weld(Mesh& mesh);

/// Adds a copy of `piece` that `matrix` has moved. The matrix may mirror, but not flatten.
void Append(Mesh& mesh, const Mesh& piece, const Mat4& matrix);

} // namespace Engine
