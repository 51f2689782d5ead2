/*
 * Paints one quad whose texture coordinates come from a texture set by code or, failing that, from
 * a sprite's region.
 */
#include "engine/canvas/raw_image.h"

#include "engine/assets/resources.h"
#include "engine/sprites/brush.h"
#include "engine/sprites/sprite.h"

namespace Engine
{

void RawImage::Fields(FieldList& fields)
{
    CanvasGraphic::Fields(fields);
    fields("picture", _picture);
    fields("uvRect", _uvRect);
}

Int2 RawImage::TextureSize() const
{
    if (_texture)
        return _texture->size;
    if (!_picture)
        return Int2(0);
    const TextureRegion& region = _picture->Region();
    if (!region.texture)
        return Int2(0);
    // A flipped region has a negative size, hence the abs; 0.25 of a 512 pixel texture gives 128.
    return Int2(glm::round(glm::abs(region.uv.Size()) * Vec2(region.texture->size)));
}

void RawImage::Paint(const Brush& brush) const
{
    // A texture's own rows run from the top, so its bottom left corner is (0, 1).
    TextureRegion whole{_texture.get(), {{0, 1}, {1, 0}}};
    if (!_texture && _picture)
        whole = _picture->Region();
    if (!whole.texture)
        return brush.Quad(Rectangle().LocalRect(), {}, Color());
    // For the whole texture, a _uvRect of (0.25, 0, 0.5, 1) runs from (0.25, 1) to (0.75, 0).
    const auto at = [&](Vec2 share) { return whole.uv.min + whole.uv.Size() * share; };
    const Vec2 corner(_uvRect.x, _uvRect.y);
    brush.Quad(Rectangle().LocalRect(), {whole.texture, {at(corner), at(corner + Vec2(_uvRect.z, _uvRect.w))}},
               Color());
}

} // namespace Engine
