#include "util/math/transform_extensions.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/math/rotation.h"
#include "engine/scene/transform.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Quillet::Util
{
namespace
{

using Engine::Anchors;
using Engine::Vec2;

/// Degrees per radian in single precision, the same figure the guide's arrow turns by, so that both give one heading.
constexpr float kRadToDeg = 57.29578f;

constexpr Vec2 kZeroHalf{0, 0.5f};
constexpr Vec2 kHalfOne{0.5f, 1};
constexpr Vec2 kHalf{0.5f, 0.5f};
constexpr Vec2 kHalfZero{0.5f, 0};
constexpr Vec2 kOneHalf{1, 0.5f};

constexpr std::array<Anchors, 16> kAnchors{{
    {{0, 1}, {0, 1}},
    {kZeroHalf, kZeroHalf},
    {{0, 0}, {0, 0}},
    {kHalfOne, kHalfOne},
    {kHalf, kHalf},
    {kHalfZero, kHalfZero},
    {{1, 1}, {1, 1}},
    {kOneHalf, kOneHalf},
    {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {kHalfZero, kHalfOne},
    {{1, 0}, {1, 1}},
    {{0, 1}, {1, 1}},
    {kZeroHalf, kOneHalf},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

float Heading(Engine::Vec3 from, Engine::Vec3 to)
{
    return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg;
}

} // namespace

float TransformExtensions::LookAngle_OnlyYAxis(const Engine::Transform& tf, Engine::Vec3 lookTarget)
{
    return Heading(tf.Position(), lookTarget);
}

float TransformExtensions::LookAngle_OnlyYAxis(const Engine::Transform& tf, const Engine::Transform& lookTarget)
{
    return Heading(tf.Position(), lookTarget.Position());
}

void TransformExtensions::LookAt_OnlyYAxis(Engine::Transform& tf, Engine::Vec3 lookTarget)
{
    tf.SetEuler({0, LookAngle_OnlyYAxis(tf, lookTarget), 0});
}

void TransformExtensions::LookAt_OnlyYAxis(Engine::Transform& tf, const Engine::Transform& lookTarget)
{
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

void TransformExtensions::SetFullStretch(Engine::CanvasRect& src)
{
    src.SetAnchors({{0, 0}, {1, 1}});
    src.SetSizeDelta({0, 0});
    src.SetAnchoredPosition({0, 0});
}

void TransformExtensions::SetAnchor(Engine::CanvasRect& src, AnchorType type)
{
    const auto index = static_cast<size_t>(type);
    if (index < kAnchors.size())
        src.SetAnchors(kAnchors[index]);
}

void TransformExtensions::SetAnchor(Engine::CanvasRect& src, const Engine::Rect& rect)
{
    src.SetAnchors({rect.min, rect.max});
}

void TransformExtensions::SetPivot(Engine::CanvasRect& src, PivotType type)
{
    // The nine pivots are the points of the first nine anchor presets.
    const auto index = static_cast<size_t>(type);
    if (index <= static_cast<size_t>(PivotType::RightBottom))
        src.SetPivot(kAnchors[index].min);
}

} // namespace Quillet::Util
