#pragma once

namespace Engine
{

/// "In" starts slowly, "Out" ends slowly.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    /// Overshoots by a tenth before it settles.
    OutBack,
};

/// The share of the way done at the share `t` of the time. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

} // namespace Engine
