#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/mesh_effect.h"

namespace Quillet::UI::Util
{

/// Tints the graphic on its object from `_color1` to `_color2` along a direction, `_angle` degrees anticlockwise from
/// the right, through its _pivot.
class UIGradient : public Engine::MeshEffect
{
public:
    void ModifyMesh(std::span<Engine::FlatVertex> vertices, const Engine::Mat4& toMesh) const override;
    void Fields(Engine::FieldList& fields) override;

private:
    Engine::Color _color1{1, 1, 1};
    Engine::Color _color2{0, 0, 0};
    float _angle = -90;
    /// As a share of the rectangle: where the gradient is half way.
    Engine::Vec2 _pivot{0.5f};
};

} // namespace Quillet::UI::Util
