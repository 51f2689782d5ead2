#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine
{
class CanvasRect;
} // namespace Engine

/// Fits a panel once, when it is made, to the part of the screen that no notch or system bar covers: at the top
/// (`upper`), at the bottom (`under`), both, or neither (the whole screen).
class SafeArea : public Engine::Component
{
public:
    /// The rectangle, in screen pixels from the bottom left, that the panel is fitted to.
    static Engine::Rect AreaFor(Engine::Rect safe, Engine::Vec2 screen, bool upper, bool under);

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::CanvasRect> Panel;
    Engine::Rect safeArea;
    Engine::Rect LastSafeArea;
    bool upper = true;
    bool under = true;

protected:
    void Awake() override;
};
