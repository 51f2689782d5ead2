/*
 * Paints a sprite, or plain colour without one, whole or cut down to a share of its area. Paint
 * picks between nothing, the whole image, one straight cut and up to two wedges round the centre;
 * whatever is drawn goes through PaintAll, under the cuts made so far. The cuts are made on copies
 * of the brush, so they never reach the caller's.
 */
#include "engine/canvas/canvas_image.h"

#include "engine/assets/resources.h"
#include "engine/sprites/brush.h"
#include "engine/sprites/sprite.h"

namespace Engine
{

void CanvasImage::Fields(FieldList& fields)
{
    CanvasGraphic::Fields(fields);
    fields("sprite", _sprite);
    fields("borderScale", _borderScale);
    fields("keepsAspect", _keepsAspect);
    fields("fillDirection", _fillDirection);
    fields("fillAmount", _fillAmount);
}

void CanvasImage::Check() const
{
    CanvasGraphic::Check();
    Require(_borderScale > 0, "borderScale", "must be above 0");
    // SetFillAmount clamps, but an amount that comes in through Fields arrives here as it was
    // written.
    Require(_fillAmount >= 0 && _fillAmount <= 1, "fillAmount", "must be from 0 to 1");
}

void CanvasImage::SetNativeSize() const
{
    if (const Asset<Engine::Sprite> shown = ShownSprite())
        Rectangle().SetSize(shown->NativeSize());
}

Rect CanvasImage::PaintedRect() const
{
    const Rect rect = Rectangle().LocalRect();
    const Asset<Engine::Sprite> shown = ShownSprite();
    return shown && _keepsAspect ? FitInside(rect, shown->NativeSize()) : rect;
}

void CanvasImage::Paint(const Brush& brush) const
{
    if (_fillAmount <= 0)
        return;
    if (_fillAmount >= 1)
        return PaintAll(brush);
    switch (_fillDirection)
    {
    case FillDirection::Right: return PaintStraightFill(brush, {1, 0});
    case FillDirection::Left: return PaintStraightFill(brush, {-1, 0});
    case FillDirection::Up: return PaintStraightFill(brush, {0, 1});
    case FillDirection::Down: return PaintStraightFill(brush, {0, -1});
    case FillDirection::Clockwise: return PaintRoundFill(brush, true);
    case FillDirection::Anticlockwise: return PaintRoundFill(brush, false);
    }
}

void CanvasImage::PaintAll(const Brush& brush) const
{
    if (const Asset<Engine::Sprite> shown = ShownSprite())
        brush.Stamp(PaintedRect(), *shown, Color(), _borderScale);
    else
        brush.Quad(PaintedRect(), {}, Color());
}

// Cut keeps what lies to the left of its direction. Filling Right by 0.25 cuts upward at a quarter
// of the width and keeps the left part; filling Left cuts downward at 0.75 and keeps the right
// part.
void CanvasImage::PaintStraightFill(Brush brush, Vec2 direction) const
{
    brush.Cut(PaintedRect().At(0.5f + direction * (_fillAmount - 0.5f)), {-direction.y, direction.x});
    PaintAll(brush);
}

// Two straight cuts leave a wedge of half a turn at most, so each half is painted by itself.
void CanvasImage::PaintRoundFill(const Brush& brush, bool isClockwise) const
{
    const Vec2 centre = PaintedRect().Centre();
    // Turns count anticlockwise from the top: 0 points up and 0.25 points left, so a clockwise
    // fill uses negative ones.
    const auto hand = [](float turns) { return Vec2(-std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)); };
    for (const float start : {0.0f, 0.5f})
    {
        // An amount of 0.75 gives wedges from 0 to 0.5 and from 0.5 to 0.75. With 0.4 the second
        // would end before it starts, so the loop leaves.
        const float end = std::min(_fillAmount, start + 0.5f);
        if (end <= start)
            return;
        Brush wedge = brush;
        wedge.Cut(centre, hand(isClockwise ? -end : start));
        wedge.Cut(centre, -hand(isClockwise ? -start : end));
        PaintAll(wedge);
    }
}

} // namespace Engine
