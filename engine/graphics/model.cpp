#include "engine/graphics/model.h"

#include "engine/assets/resources.h"

namespace Engine
{
namespace
{

void AddBox(Mesh& mesh, Vec3 centre, Vec3 size, Color color)
{
    for (int face = 0; face < 6; ++face)
    {
        Vec3 normal{0};
        Vec3 across{0};
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        const Vec3 along = glm::cross(normal, across);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3 corner : {-across - along, across - along, across + along, along - across})
            mesh.vertices.push_back({centre + (normal + corner) * size * 0.5f, normal, color.Bytes()});
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh.solid.push_back(first + corner);
    }
    mesh.bounds.Include(Bounds::Around(centre, size * 0.5f));
}

} // namespace

std::unique_ptr<Model> Model::Load(const std::string& path)
{
    auto model = std::make_unique<Model>();
    for (const DataNode& part : Resources::ReadData(path).Find("parts").value().Items())
    {
        const auto at = part.Find("at");
        AddBox(model->_shape, at ? Read<Vec3>(*at) : kZero, Read<Vec3>(part.Find("box").value()),
               Read<Color>(part.Find("color").value()));
    }
    return model;
}

} // namespace Engine
