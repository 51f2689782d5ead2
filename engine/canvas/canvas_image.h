#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/canvas_graphic.h"

namespace Engine
{

class Sprite;

/// The way in which an image grows as its fill amount goes from 0 to 1. The last two start at the top.
enum class FillDirection
{
    Right,
    Left,
    Up,
    Down,
    Clockwise,
    Anticlockwise,
};

/// A sprite stretched over the rectangle and tinted, or plain colour without one. A sprite with a border is sliced.
class CanvasImage : public CanvasGraphic
{
public:
    Asset<Engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Asset<Engine::Sprite> sprite) { _sprite = sprite; }
    /// Shown in place of the sprite while it is set.
    Asset<Engine::Sprite> OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(Asset<Engine::Sprite> sprite) { _overrideSprite = sprite; }
    Asset<Engine::Sprite> ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize() const;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    void Paint(const Brush& brush) const override;
    Rect PaintedRect() const override;

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    void PaintAll(const Brush& brush) const;
    void PaintStraightFill(Brush brush, Vec2 direction) const;
    void PaintRoundFill(const Brush& brush, bool isClockwise) const;

    Asset<Engine::Sprite> _sprite;
    Asset<Engine::Sprite> _overrideSprite;
    float _borderScale = 1;
    bool _keepsAspect = false;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;
};

} // namespace Engine
