#pragma once

#include "engine/graphics/mesh.h"
#include "engine/models/palette.h"

#include <string>

namespace Engine
{

/// Fills an empty `mesh` from the model file at `path`. The colours of `palette` take the place of the file's own.
/// Throws a `DataError` for a bad file.
void BuildModel(Mesh& mesh, const std::string& path, const Palette& palette);

/// Fills an empty `mesh` with the shadow that the model file at `path` throws: its solid triangles, with half as many
/// pieces in each curve, and no colour.
void BuildShadowCaster(Mesh& mesh, const std::string& path);

/// The colour that the file's "tint" stands for, if it has one.
std::optional<Color> ReadModelTint(const std::string& path, Palette palette);

} // namespace Engine
