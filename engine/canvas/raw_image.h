#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/math/rect.h"

#include <memory>

namespace Engine
{

class Sprite;
struct Texture;

/// A whole picture, or a part of it, stretched over the rectangle and tinted: a texture that code hands it, or else a
/// sprite's picture, bleed and all. Without either it is plain colour.
class RawImage final : public CanvasGraphic
{
public:
    std::shared_ptr<const Engine::Texture> Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Engine::Texture> texture) { _texture = std::move(texture); }
    Asset<Sprite> Picture() const { return _picture; }
    void SetPicture(Asset<Sprite> picture) { _picture = picture; }
    /// The size in pixels of what it shows from, or 0 when there is nothing.
    Int2 TextureSize() const;

    /// The part of the picture that is shown, as x, y, width and height in shares of it from its bottom left corner. A
    /// negative width or height shows it mirrored.
    Vec4 UVRect() const { return _uvRect; }
    void SetUVRect(Vec4 uvRect) { _uvRect = uvRect; }

    void Paint(const Brush& brush) const override;

    void Fields(FieldList& fields) override;

private:
    std::shared_ptr<const Engine::Texture> _texture;
    Asset<Sprite> _picture;
    Vec4 _uvRect{0, 0, 1, 1};
};

} // namespace Engine
