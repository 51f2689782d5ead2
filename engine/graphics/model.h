#pragma once

#include "engine/graphics/mesh.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// An asset: a list of coloured primitives, merged into one mesh at load.
class Model
{
public:
    static constexpr std::string_view kFolder = "models";

    static std::unique_ptr<Model> Load(const std::string& path);

    const Mesh& Shape() const { return _shape; }

private:
    Mesh _shape;
};

} // namespace Engine
