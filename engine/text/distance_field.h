#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

/// A shape is handed over at this many pixels to a texel each way. It is odd, so that one lies in the texel's centre.
inline constexpr int kCoveragePerTexel = 3;

/// Turns the coverage of a shape into `size` texels of signed distance: 0 at `reach` texels outside the outline and
/// 255 as far inside. The shape must keep clear of the rim.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Int2 size, float reach);

} // namespace Engine
