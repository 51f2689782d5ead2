#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine
{
class CanvasRect;
}

/// Keeps a world-space sign, such as an order balloon over a car by the window, whole on the screen: when it would be
/// cut by the left or right edge it slides along the screen, as far as needed and no farther. One that is wholly off
/// the screen, with what it belongs to, stays there. Whoever places the object goes on placing it where it belongs;
/// the slide is added after them each frame.
class KeepOnScreen final : public Engine::Component
{
public:
    /// Of the screen's width, kept clear at either edge.
    static constexpr float kMarginShare = 0.03f;

    void Fields(Engine::FieldList& fields) override;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;

    /// The sign's rectangle, on this object or below it.
    Engine::Ref<Engine::CanvasRect> _rect;
    /// Where it was put by its owner, and where it was last shown; a difference means the owner moved it.
    Engine::Vec3 _placed{0};
    std::optional<Engine::Vec3> _shown;
};
