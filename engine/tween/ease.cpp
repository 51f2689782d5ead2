#include "engine/tween/ease.h"

namespace Engine
{
namespace
{

constexpr float kOvershoot = 1.70158f;

/// sin(x * 90 degrees) for x from -1 to 1, to within 0.000005. The series needs no branches, unlike the library's sine.
float QuarterSine(float x)
{
    const float square = x * x;
    return x *
           (1.5707963f + square * (-0.6459641f + square * (0.0796926f + square * (-0.0046818f + square * 0.000157f))));
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    const float left = 1 - t;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - QuarterSine(left);
    case Ease::OutSine: return QuarterSine(t);
    case Ease::InOutSine: return (1 + QuarterSine(t - left)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutBack: return 1 + left * left * (kOvershoot * t - left);
    }
    return t;
}

} // namespace Engine
