#pragma once

#include "engine/core/service.h"
#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

#include <memory>
#include <span>

namespace Engine
{

class Sprite;

/// A part of a texture. `uv.min` belongs to the bottom left corner of the picture, so its y is the greater one.
struct TextureRegion
{
    const Texture* texture = nullptr;
    Rect uv;
};

/// Packs small pictures onto shared pages, so that many of them are drawn in one go. Nothing is ever taken out.
class Atlas
{
public:
    /// `gutter` empty pixels are kept round each picture.
    Atlas(TextureFormat format, int gutter) : _format(format), _gutter(gutter) {}

    /// Copies the pixels, top row first. A large picture gets a texture of its own.
    TextureRegion Add(Int2 size, std::span<const uint8_t> pixels);

    int TextureCount() const { return static_cast<int>(_textures.size()); }

private:
    /// A row of pictures of about one height.
    struct Shelf
    {
        Texture* page = nullptr;
        Int2 next{0};
        int height = 0;
    };

    Texture& NewTexture(Int2 size);
    Shelf& ShelfFor(Int2 cell);
    TextureRegion Copy(std::span<const uint8_t> pixels, Int2 size, Texture& texture, Int2 corner) const;
    size_t BytesPerPixel() const { return _format == TextureFormat::Picture ? 4 : 1; }

    TextureFormat _format;
    int _gutter;
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<Shelf> _shelves;
};

/// They hold no pixels until something is drawn.
struct Atlases : Service<Atlases>
{
    /// The gutter keeps neighbours apart down to an eighth of their size.
    Atlas pictures{TextureFormat::Picture, 8};
    Atlas glyphs{TextureFormat::DistanceField, 1};
    /// The small sprites that are loaded and not yet on a page.
    std::vector<const Sprite*> waitingSprites;
};

} // namespace Engine
