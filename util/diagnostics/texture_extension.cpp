/*
 * Takes camera pictures, with a layer mask swapped in for one picture if asked, and copies a
 * rectangle of pixels between pictures, clipping against both.
 */
#include "util/diagnostics/texture_extension.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/math/rect.h"

#include <algorithm>
#include <cmath>

namespace Quillet::Util
{

Engine::Image TextureExtension::Capture(Engine::Camera& camera, Engine::Int2 size, std::optional<uint32_t> cullingMask)
{
    if (!cullingMask)
        return Engine::Graphics::Photograph(camera, size);
    // The camera's own mask is read before it is replaced, and put back once the picture is taken.
    const uint32_t own = camera.LayerMask();
    camera.SetLayerMask(*cullingMask);
    Engine::Image picture = Engine::Graphics::Photograph(camera, size);
    camera.SetLayerMask(own);
    return picture;
}

void TextureExtension::Picture(const Engine::Image& source, const Engine::Rect& rect, Engine::Image& destination,
                               Engine::Int2 destinationPosition)
{
    Engine::Rect from = rect;
    if constexpr (!IsCoordLB)
    {
        const auto height = static_cast<float>(source.Size().y);
        from = {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
    }
    // Whole pixels, kept within a range where their sums cannot overflow; NaN counts as 0.
    static constexpr float kFar = 1073741824.0f;
    const auto pixel = [](float value) {
        // NaN is tested first because clamp would pass it on to the integer conversion, which is
        // undefined for it.
        return std::isnan(value) ? int64_t{0} : static_cast<int64_t>(std::round(std::clamp(value, -kFar, kFar)));
    };
    const int64_t left = pixel(from.min.x);
    const int64_t bottom = pixel(from.min.y);
    // The far edges are exclusive: a rectangle from 0 to 4 copies columns 0 to 3.
    const int64_t right = std::min(pixel(from.max.x), int64_t{source.Size().x});
    const int64_t top = std::min(pixel(from.max.y), int64_t{source.Size().y});
    // Source pixels before 0 are skipped, yet offsets still count from the unclipped corner, so
    // the rest keeps its place: with left at -2 and destination x 5, source column 0 lands on 7.
    for (int64_t y = std::max(bottom, int64_t{0}); y < top; ++y)
        for (int64_t x = std::max(left, int64_t{0}); x < right; ++x)
        {
            const int64_t toX = destinationPosition.x + (x - left);
            const int64_t toY = destinationPosition.y + (y - bottom);
            if (toX < 0 || toY < 0 || toX >= destination.Size().x || toY >= destination.Size().y)
                continue;
            destination.Set({static_cast<int>(toX), static_cast<int>(toY)},
                            source.At({static_cast<int>(x), static_cast<int>(y)}));
        }
}

} // namespace Quillet::Util
