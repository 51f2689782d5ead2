#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/mesh_effect.h"

namespace Quillet::UI::Util
{

/// Mirrors the graphic on its object within its rectangle, and can lay it on its side (a quarter turn
/// anticlockwise about the rectangle's middle, before mirroring).
class SpriteFlip : public Engine::MeshEffect
{
public:
    void ModifyMesh(std::span<Engine::FlatVertex> vertices, const Engine::Mat4& toMesh) const override;

    void Fields(Engine::FieldList& fields) override
    {
        fields("horizontal", _horizontal);
        fields("vertical", _vertical);
        fields("onSide", _onSide);
    }

private:
    bool _horizontal = false;
    bool _vertical = false;
    bool _onSide = false;
};

} // namespace Quillet::UI::Util
