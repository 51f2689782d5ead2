/*
 * Fits a canvas to the screen and keeps it listed with the CanvasSystem while it is enabled.
 */
#include "engine/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/screen.h"

namespace Engine
{

// The smaller ratio is taken so that the reference size fits both ways. A screen of 1440 by 1920
// has the ratios 2 and 1.5, so the factor is 1.5 and Size gives 960 by 1280.
float Canvas::ScaleFactor()
{
    const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const
{
    return Vec2(Screen::Size()) / ScaleFactor();
}

void Canvas::Fields(FieldList& fields)
{
    fields("sortOrder", _sortOrder);
    fields("persistent", _isPersistent);
}

void Canvas::Check() const
{
    // The search begins at the parent, since a canvas is a CanvasRect itself.
    const Ref<Object> parent = Owner().Parent();
    if (parent && parent->GetInParents<CanvasRect>())
        throw Error("a canvas cannot lie inside another");
}

void Canvas::Awake()
{
    if (_isPersistent)
        Owner().MakePersistent();
}

void Canvas::OnEnable()
{
    FitScreen();
    CanvasSystem::Instance().Add(*this);
}

void Canvas::OnDisable()
{
    CanvasSystem::Instance().Remove(*this);
}

void Canvas::FitScreen()
{
    Transform().SetPosition({Vec2(Screen::Size()) / 2.0f, 0});
    Transform().SetLocalScale(Vec3(ScaleFactor()));
    Place();
}

} // namespace Engine
