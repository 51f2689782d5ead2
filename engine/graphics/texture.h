#pragma once

#include "engine/core/referent.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace Engine
{

enum class TextureFormat
{
    /// Four bytes a pixel: sRGB with alpha multiplied in. Drawn with mipmaps, so that it shrinks well.
    Picture,
    /// One byte a pixel: the signed distance to a shape's outline, which lies at one half; more is inside.
    DistanceField,
};

/// Pixels in main memory, top row first: (0, 0) in texture coordinates is the top left corner.
struct Texture : Referent
{
    TextureFormat format = TextureFormat::Picture;
    Int2 size{0};
    std::vector<uint8_t> pixels;
    /// Raise it after changing the pixels, so that the renderer takes them again.
    uint32_t version = 0;
};

} // namespace Engine
