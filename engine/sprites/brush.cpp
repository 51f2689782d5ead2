/*
 * Turns rectangles and sprites into coloured polygons in a flat mesh. `Stamp` splits a sprite into
 * one quad or nine, both `Quad` forms attach colour and texture places, and `Fill` cuts the result
 * and moves it into the mesh. Cuts are kept in the object's space, so they are applied before the
 * matrix. The two free functions work out rectangles and touch no mesh.
 */
#include "engine/sprites/brush.h"

#include "engine/sprites/sprite.h"

namespace Engine
{
namespace
{

/// A quad, and room for the one corner that each cut may add.
struct Polygon
{
    std::array<FlatVertex, 6> corners{};
    size_t count = 0;

    void Add(const FlatVertex& corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }

    // Walks the edges in order, keeping corners on the left and adding a point where an edge
    // crosses the line. Left is the direction turned a quarter: (1, 0) gives (0, 1). A corner
    // exactly on the line does not count as left of it.
    Polygon LeftOf(Vec2 point, Vec2 direction) const
    {
        const Vec2 left(-direction.y, direction.x);
        Polygon kept;
        for (size_t i = 0; i < count; ++i)
        {
            const FlatVertex& from = corners[i];
            const FlatVertex& to = corners[(i + 1) % count];
            const float fromSide = glm::dot(from.position - point, left);
            const float toSide = glm::dot(to.position - point, left);
            if (fromSide > 0)
                kept.Add(from);
            if ((fromSide > 0) == (toSide > 0))
                continue;
            // The two sides differ here, so the divisor is not 0. From 3 to -1, t is 3 / 4.
            const float t = fromSide / (fromSide - toSide);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color, from.edge});
        }
        return kept;
    }
};

Vec2 Moved(const Mat4& matrix, Vec2 point)
{
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

/// Both axes shrink alike, so that the ends of a pill stay round.
float FittingScale(const Insets& border, Vec2 room, float scale)
{
    // An axis without a border sets no limit and would divide by 0. A border of 20 in a room of 10
    // brings the scale down to 0.5.
    for (const int axis : {0, 1})
        if (border.Total()[axis] > 0)
            scale = std::min(scale, room[axis] / border.Total()[axis]);
    return scale;
}

} // namespace

void Brush::Quad(const Rect& rect, const TextureRegion& region, Color color, float edge) const
{
    if (rect.IsEmpty())
        return;
    const ColorBytes bytes = (color * _tint).Bytes();
    const auto positions = rect.Corners();
    const auto uvs = region.uv.Corners();
    std::array<FlatVertex, 4> quad{};
    for (size_t i = 0; i < positions.size(); ++i)
        quad[i] = {positions[i], uvs[i], bytes, edge};
    Fill(quad, region.texture);
}

void Brush::Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture* texture,
                 Color color) const
{
    const ColorBytes bytes = (color * _tint).Bytes();
    std::array<FlatVertex, 4> quad{};
    for (size_t i = 0; i < corners.size(); ++i)
        quad[i] = {corners[i], uvs[i], bytes};
    Fill(quad, texture);
}

void Brush::Fill(const std::array<FlatVertex, 4>& quad, const Texture* texture) const
{
    Polygon polygon;
    for (const FlatVertex& corner : quad)
        polygon.Add(corner);
    for (const Line& cut : std::span(_cuts.data(), _cutCount))
        polygon = polygon.LeftOf(cut.point, cut.direction);

    const std::span corners(polygon.corners.data(), polygon.count);
    for (FlatVertex& corner : corners)
        corner.position = Moved(_toMesh, corner.position);
    _mesh.AddPolygon(texture, corners);
}

void Brush::Stamp(const Rect& rect, const Sprite& sprite, Color color, float borderScale) const
{
    if (rect.IsEmpty())
        return;
    const TextureRegion& region = sprite.Region();
    if (!sprite.IsSliced())
    {
        // The bleed stretches with the picture: 10 beside a native width of 100 becomes 20 on a
        // width of 200.
        Quad(sprite.Bleed().Scaled(rect.Size() / sprite.NativeSize()).Around(rect), region, color);
        return;
    }

    const Vec2 scale(FittingScale(sprite.Border(), rect.Size(), borderScale));
    const Rect outer = sprite.Bleed().Scaled(scale).Around(rect);
    const Rect inner = sprite.Border().Scaled(scale).Inside(rect);
    // In the texture the rim takes in both bleed and border. With 100 native, 10 bleed and 20
    // border a side, it is 30 of 120, a quarter of the region.
    const Insets rim{sprite.Bleed().low + sprite.Border().low, sprite.Bleed().high + sprite.Border().high};
    const Rect innerUv =
        rim.Scaled(region.uv.Size() / (sprite.NativeSize() + sprite.Bleed().Total())).Inside(region.uv);

    const std::array lines{outer.min, inner.min, inner.max, outer.max};
    const std::array uvLines{region.uv.min, innerUv.min, innerUv.max, region.uv.max};
    const auto cell = [](const std::array<Vec2, 4>& grid, size_t x, size_t y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            Quad(cell(lines, x, y), {region.texture, cell(uvLines, x, y)}, color);
}

Rect TransformRect(const Mat4& matrix, const Rect& rect)
{
    // Starts from a corner of the rectangle, since a start at the origin would stretch the bounds
    // to it.
    Rect bounds{Moved(matrix, rect.min), Moved(matrix, rect.min)};
    for (const Vec2 corner : rect.Corners())
        bounds = bounds.Union({Moved(matrix, corner), Moved(matrix, corner)});
    return bounds;
}

Rect FitInside(const Rect& box, Vec2 size)
{
    // The tighter axis sets the scale: 200 by 100 in a box of 100 by 100 takes min(0.5, 1) and
    // becomes 100 by 50. Both parts of `size` must be above 0.
    const Vec2 half = size * 0.5f * std::min(box.Size().x / size.x, box.Size().y / size.y);
    return {box.Centre() - half, box.Centre() + half};
}

} // namespace Engine
