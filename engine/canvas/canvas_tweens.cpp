/*
 * Builds tweens from a getter and a setter of the thing to animate. Those of a rectangle are tied
 * to its transform and reach the rectangle through a captured reference; the others are tied to
 * the component itself and use its member functions. Since the values go through the ordinary
 * setters, a tween has the same side effects as a call by hand.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/slider.h"

namespace Engine::Tweens
{
namespace
{

// A component lasts as long as its object, so a tween of the object may hold on to it.
auto AnchoredGetter(CanvasRect& rect)
{
    // The tween hands over its owner, the transform, but the anchored position can only be had
    // from the rectangle, hence the capture.
    return [&rect](const Transform& /*owner*/) { return rect.AnchoredPosition(); };
}

auto AnchoredSetter(CanvasRect& rect)
{
    return [&rect](const Transform& /*owner*/, Vec2 position) { rect.SetAnchoredPosition(position); };
}

} // namespace

Tween MoveAnchored(CanvasRect& rect, Vec2 position, float seconds)
{
    return To(rect.Transform(), AnchoredGetter(rect), AnchoredSetter(rect), position, seconds);
}

Tween MoveAnchored(CanvasRect& rect, Axis axis, float position, float seconds)
{
    // Refused before a tween is made, as the getter and setter deal in a Vec2.
    if (axis == Axis::Z)
        throw Error("an anchored position has no Z");
    return AxisTo(rect.Transform(), AnchoredGetter(rect), AnchoredSetter(rect), axis, position, seconds);
}

Tween PunchAnchored(CanvasRect& rect, Vec2 punch, float seconds, int swings, float elasticity)
{
    return Punch(rect.Transform(), AnchoredGetter(rect), AnchoredSetter(rect), punch, seconds, swings, elasticity);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGraphic& graphic, float alpha, float seconds)
{
    return To(graphic, &CanvasGraphic::Alpha, &CanvasGraphic::SetAlpha, alpha, seconds);
}

Tween Fill(CanvasImage& image, float amount, float seconds)
{
    // SetFillAmount clamps what it is given, so a value that overshoots 1 simply shows the full
    // image.
    return To(image, &CanvasImage::FillAmount, &CanvasImage::SetFillAmount, amount, seconds);
}

Tween Slide(Slider& slider, float value, float seconds)
{
    return To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

} // namespace Engine::Tweens
