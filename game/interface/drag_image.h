#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine
{
class CanvasRect;
} // namespace Engine

/// An image that a finger drags about, along one axis or both, held inside `bound`: x and y are the least anchored
/// position, width and height the greatest.
class DragImage : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler
{
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::CanvasRect> imageTransform;
    Engine::Ref<Engine::CanvasRect> canvasTransform;
    Engine::Vec2 downPosition{0};
    Engine::Vec2 offset{0};
    bool horizontal = true;
    bool vertical = true;
    /// Least x, least y, greatest x, greatest y.
    Engine::Vec4 bound{0};

protected:
    void Awake() override;

private:
    void Update() override;
};
