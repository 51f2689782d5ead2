#pragma once

#include "engine/tween/tweens.h"

namespace Engine
{

class CanvasGraphic;
class CanvasGroup;
class CanvasImage;
class CanvasRect;
class Slider;

} // namespace Engine

/// The tweens of the interface.
namespace Engine::Tweens
{

// These belong to the rectangle's object, like all else that moves it, and not to the rectangle.
Tween MoveAnchored(CanvasRect& rect, Vec2 position, float seconds);
Tween MoveAnchored(CanvasRect& rect, Axis axis, float position, float seconds);
Tween PunchAnchored(CanvasRect& rect, Vec2 punch, float seconds, int swings, float elasticity);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(CanvasGraphic& graphic, float alpha, float seconds);
Tween Fill(CanvasImage& image, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

} // namespace Engine::Tweens
