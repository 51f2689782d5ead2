#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Engine
{
class CanvasRect;
class Transform;
} // namespace Engine

namespace Quillet::Util
{

/// Anchor presets of an interface rectangle: a corner, an edge's middle or the centre, or a stretch along an edge, the
/// middle or both ways.
enum class AnchorType
{
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch,
};

/// The pivot at the point of the anchor preset of the same name.
enum class PivotType
{
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
};

/// Turns objects about the vertical axis and places interface rectangles by presets.
class TransformExtensions
{
public:
    /// The heading towards the target in degrees, -180 to 180; 0 straight ahead on +z and for a target right above.
    static float LookAngle_OnlyYAxis(const Engine::Transform& tf, Engine::Vec3 lookTarget);
    static float LookAngle_OnlyYAxis(const Engine::Transform& tf, const Engine::Transform& lookTarget);
    /// Turns the object to that heading, upright.
    static void LookAt_OnlyYAxis(Engine::Transform& tf, Engine::Vec3 lookTarget);
    static void LookAt_OnlyYAxis(Engine::Transform& tf, const Engine::Transform& lookTarget);

    /// Fills the parent: anchors at its corners, no size beyond them, no offset.
    static void SetFullStretch(Engine::CanvasRect& src);
    /// Position and size beyond the anchors stay as they are. An unknown preset changes nothing.
    static void SetAnchor(Engine::CanvasRect& src, AnchorType type);
    /// The anchors span the rectangle, given in shares of the parent from its bottom left.
    static void SetAnchor(Engine::CanvasRect& src, const Engine::Rect& rect);
    static void SetPivot(Engine::CanvasRect& src, PivotType type);
};

} // namespace Quillet::Util
