/*
 * Places pictures in textures and returns where they landed. Small ones go side by side on
 * shelves, which are stacked down a shared page; a picture too large for that fills a texture
 * alone, with no gutter. Shelves live in one list, and the last of them marks how far the newest
 * page is used.
 */
#include "engine/sprites/atlas.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr Int2 kPageSize{2048, 2048};
/// Pixels. More than this would crowd out too many small pictures.
constexpr int kLargestSharedArea = 640 * 640;
/// Shelves come in multiples of this height, so that pictures of similar heights share one.
constexpr int kShelfStep = 16;

} // namespace

TextureRegion Atlas::Add(Int2 size, std::span<const uint8_t> pixels)
{
    const Int2 cell = size + 2 * _gutter;
    if (size.x * size.y > kLargestSharedArea || cell.x > kPageSize.x || cell.y > kPageSize.y)
        return Copy(pixels, size, NewTexture(size), Int2(0));

    Shelf& shelf = ShelfFor(cell);
    const Int2 corner = shelf.next + _gutter;
    shelf.next.x += cell.x;
    return Copy(pixels, size, *shelf.page, corner);
}

Texture& Atlas::NewTexture(Int2 size)
{
    // Held by pointer, so regions and shelves still point at the texture when the list grows.
    Texture& texture = *_textures.emplace_back(std::make_unique<Texture>());
    texture.format = _format;
    texture.size = size;
    texture.pixels.resize(BytesPerPixel() * size.x * size.y);
    return texture;
}

Atlas::Shelf& Atlas::ShelfFor(Int2 cell)
{
    // A cell 33 high rounds up to 48 and may use shelves from 48 to 72 high.
    const int height = (cell.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + cell.x <= kPageSize.x)
            return shelf;

    // With no shelf yet, the top counts as the page's end, which forces a first page.
    const int top = _shelves.empty() ? kPageSize.y : _shelves.back().next.y + _shelves.back().height;
    if (top + height > kPageSize.y)
        return _shelves.emplace_back(Shelf{&NewTexture(kPageSize), {0, 0}, height});
    return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});
}

TextureRegion Atlas::Copy(std::span<const uint8_t> pixels, Int2 size, Texture& texture, Int2 corner) const
{
    const size_t rowBytes = BytesPerPixel() * size.x;
    for (int row = 0; row < size.y; ++row)
    {
        const int firstPixel = (corner.y + row) * texture.size.x + corner.x;
        std::copy_n(&pixels[rowBytes * row], rowBytes, &texture.pixels[BytesPerPixel() * firstPixel]);
    }
    ++texture.version;

    const Vec2 whole(texture.size);
    return {&texture, {Vec2(corner.x, corner.y + size.y) / whole, Vec2(corner.x + size.x, corner.y) / whole}};
}

} // namespace Engine
