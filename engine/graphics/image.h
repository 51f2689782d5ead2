#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// A picture in main memory. As on the screen, pixel (0, 0) is the bottom left one.
class Image
{
public:
    Image() = default;
    /// Clear black.
    explicit Image(Int2 size);

    Int2 Size() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// Both throw for a pixel outside the picture.
    ColorBytes At(Int2 pixel) const { return _pixels[IndexOf(pixel)]; }
    void Set(Int2 pixel, ColorBytes color) { _pixels[IndexOf(pixel)] = color; }

    /// Row by row, from the bottom.
    std::span<ColorBytes> Pixels() { return _pixels; }
    std::span<const ColorBytes> Pixels() const { return _pixels; }

    /// The bytes of a PNG file. Throws for an empty image.
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    size_t IndexOf(Int2 pixel) const;

    Int2 _size{0};
    std::vector<ColorBytes> _pixels;
};

} // namespace Engine
