#pragma once

#include "engine/graphics/image.h"

#include <cstdint>
#include <optional>

namespace Engine
{
class Camera;
struct Rect;
} // namespace Engine

namespace Quillet::Util
{

/// Photographs a camera's view and copies parts of pictures into others.
class TextureExtension
{
public:
    /// Whether the rows of a picture count from the bottom: here they always do, so a rectangle's y needs no turning.
    // NOLINTNEXTLINE(readability-identifier-naming): the library's own name for it.
    static constexpr bool IsCoordLB = true;

    /// What the camera sees, in a picture of `size` pixels, also while the camera is disabled. With `cullingMask` only
    /// those layers are drawn, for this picture alone. Empty without a renderer or for a size without pixels.
    static Engine::Image Capture(Engine::Camera& camera, Engine::Int2 size,
                                 std::optional<uint32_t> cullingMask = std::nullopt);

    /// Copies the pixels of `source` within `rect` (whole pixels, from the bottom left) into `destination` with the
    /// rectangle's corner at `destinationPosition`. What falls outside either picture is left out.
    static void Picture(const Engine::Image& source, const Engine::Rect& rect, Engine::Image& destination,
                        Engine::Int2 destinationPosition);
};

} // namespace Quillet::Util
