#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/mesh_effect.h"

namespace Quillet::UI::Util
{

/// Tints the graphic on its object from `color1` to `color2` along a direction, `angle` degrees anticlockwise from
/// the right, through its pivot.
class UIGradient : public Engine::MeshEffect
{
public:
    void ModifyMesh(std::span<Engine::FlatVertex> vertices, const Engine::Mat4& toMesh) const override;
    void Fields(Engine::FieldList& fields) override;

private:
    Engine::Color color1{1, 1, 1};
    Engine::Color color2{0, 0, 0};
    float angle = -90;
    /// As a share of the rectangle: where the gradient is half way.
    Engine::Vec2 pivot{0.5f};
};

} // namespace Quillet::UI::Util
