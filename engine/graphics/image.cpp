/*
 * Stores pixels in rows from the bottom up, checks each single-pixel access, and encodes the
 * picture as a PNG in memory before any file is written.
 */
#include "engine/graphics/image.h"

#include "engine/core/error.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <fstream>

namespace Engine
{

// A negative side becomes 0, which makes the image empty. The pixel count relies on `_size` being
// declared, and so initialised, before `_pixels`.
Image::Image(Int2 size) : _size(glm::max(size, 0)), _pixels(static_cast<size_t>(_size.x) * _size.y) {}

size_t Image::IndexOf(Int2 pixel) const
{
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _size.x || pixel.y >= _size.y)
        throw Error(fmt::format("pixel {}, {} lies outside an image of {} x {}", pixel.x, pixel.y, _size.x, _size.y));
    // In an image 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<size_t>(pixel.y) * _size.x + pixel.x;
}

std::string Image::EncodePng() const
{
    if (IsEmpty())
        throw Error("an empty image makes no PNG");

    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // The file starts with the top row, so the rows are walked backwards.
    constexpr int kChannels = sizeof(ColorBytes);
    const ColorBytes* topRow = &_pixels[IndexOf({0, _size.y - 1})];
    if (!stbi_write_png_to_func(append, &png, _size.x, _size.y, kChannels, topRow, -_size.x * kChannels))
        throw Error("no memory to encode a PNG");
    return png;
}

void Image::SavePng(const std::filesystem::path& file) const
{
    // Encoding comes before opening, so an empty image throws without truncating a file that is
    // already there.
    const std::string png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out << png;
    // Closing flushes the buffer, so a write that fails only then is still caught by the test
    // below.
    out.close();
    if (!out)
        throw Error("cannot write " + file.string());
}

} // namespace Engine
