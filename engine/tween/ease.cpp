#include "engine/tween/ease.h"

#include "engine/math/vector.h"

#include <cmath>

namespace Engine
{
namespace
{

constexpr float kOvershoot = 1.70158f;

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    const float left = 1 - t;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutBack: return 1 + left * left * (kOvershoot * t - left);
    }
    return t;
}

} // namespace Engine
