#pragma once

#include "engine/canvas/canvas_rect.h"

namespace Engine
{

/// The top of a piece of interface: a rectangle that covers the screen. Below it, a world position is a screen
/// point. The objects above it, if any, must be neither scaled nor turned.
class Canvas final : public CanvasRect
{
public:
    /// Canvas units. This much always fits; a screen of another shape shows more along one axis.
    static constexpr Vec2 kReferenceSize{720, 1280};

    /// Pixels to a canvas unit.
    static float ScaleFactor();

    Vec2 Size() const override;
    /// A higher one lies on top. Among equals, the one enabled last does.
    int SortOrder() const { return _sortOrder; }
    /// Takes effect when the canvas is next enabled, as for one made in code before its object wakes.
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

    /// Done in every frame, so whatever else sets the pose of a canvas has no lasting effect.
    void FitScreen();

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int _sortOrder = 0;
    bool _isPersistent = false;
};

} // namespace Engine
