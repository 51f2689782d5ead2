#pragma once

#include "engine/graphics/flat_mesh.h"
#include "engine/math/matrix.h"
#include "engine/sprites/atlas.h"

namespace Engine
{

class Sprite;

/// Paints into a flat mesh from the space of one object.
class Brush
{
public:
    Brush(FlatMesh& mesh, const Mat4& toMesh, Color tint) : _mesh(mesh), _toMesh(toMesh), _tint(tint) {}

    /// Multiplies every colour.
    Color Tint() const { return _tint; }

    /// From now on paints only what lies to the left of the line through `point` along `direction`. At most two
    /// cuts can be made; copy the brush to keep an uncut one.
    void Cut(Vec2 point, Vec2 direction) { _cuts.at(_cutCount++) = {point, direction}; }

    /// A region without a texture gives plain colour. For `edge` see `FlatVertex`.
    void Quad(const Rect& rect, const TextureRegion& region, Color color, float edge = 0.5f) const;
    /// Any four corners in order, such as those of a turned square, each with its own place in the texture.
    void Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture* texture,
              Color color) const;
    /// Stretches the sprite over `rect`, with its bleed outside. A border is drawn at `borderScale` times its size, or
    /// smaller if it would not fit.
    void Stamp(const Rect& rect, const Sprite& sprite, Color color, float borderScale = 1) const;

private:
    /// Cuts the quad, moves it into the mesh and adds it there.
    void Fill(const std::array<FlatVertex, 4>& quad, const Texture* texture) const;

    struct Line
    {
        Vec2 point{0};
        Vec2 direction{0};
    };

    FlatMesh& _mesh;
    Mat4 _toMesh;
    Color _tint;
    std::array<Line, 2> _cuts{};
    size_t _cutCount = 0;
};

/// The smallest upright rectangle that holds `rect` after `matrix` has moved it.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

/// The largest rectangle in the proportions of `size` that fits in the middle of `box`.
Rect FitInside(const Rect& box, Vec2 size);

} // namespace Engine
