/*
 * Derives projection matrices from a camera's pose and lens, and picks the main camera. `Spread`
 * sets the shape of the view, `ViewProjection` builds on it, and `WorldToScreen` uses that matrix
 * at the screen's current size.
 */
#include "engine/graphics/camera.h"

#include "engine/assets/fields.h"
#include "engine/device/screen.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine
{
namespace
{

constexpr float kNarrowestView = 1;
constexpr float kWidestView = 179;

bool IsOn(Ref<Camera> camera)
{
    return camera && camera->IsEnabled() && camera->Owner().IsActiveInScene();
}

} // namespace

Ref<Camera> Camera::Main()
{
    // A reference to the choice stored in `Graphics`, so the assignments below update it. While
    // that camera is on, no search runs.
    Ref<Camera>& main = Graphics::Instance()._mainCamera;
    if (IsOn(main))
        return main;
    main = nullptr;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        if (!main && IsOn(object.Get<Camera>()))
            main = object.Get<Camera>();
    });
    return main;
}

void Camera::SetFieldOfView(float degrees)
{
    _fieldOfView = glm::clamp(degrees, kNarrowestView, kWidestView);
}

Mat4 Camera::ViewProjection() const
{
    return ViewProjection(Screen::Size());
}

Mat4 Camera::ViewProjection(Int2 size) const
{
    const Vec2 half = Spread(size) * _near;
    // The inverse of the camera's pose: shift by minus its position, then undo its rotation. The
    // conjugate is the inverse only of a unit quaternion. The object's scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Transform().Rotation())), -Transform().Position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far) * view;
}

Vec2 Camera::Spread(Int2 size) const
{
    const Vec2 pixels(size);
    // For 1920 x 1080 at 30 degrees this gives about 0.476 by 0.268. The height must not be 0.
    return Vec2(pixels.x / pixels.y, 1) * std::tan(_fieldOfView * kRadiansPerDegree / 2);
}

Vec2 Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // At w = 0 the division has no result, so such a point is put at the centre of the screen.
    const Vec2 fromCentre = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return (fromCentre + 1.0f) * 0.5f * Vec2(Screen::Size());
}

void Camera::Fields(FieldList& fields)
{
    fields("fieldOfView", _fieldOfView);
    fields("near", _near);
    fields("far", _far);
    fields("background", _background);
    fields("layerMask", _layerMask);
}

void Camera::Check() const
{
    // `Fields` hands out the bare member, past the clamp in `SetFieldOfView`, so the limits are
    // tested again here.
    Require(_fieldOfView >= kNarrowestView && _fieldOfView <= kWidestView, "fieldOfView", "must be from 1 to 179");
    Require(_near > 0, "near", "must be more than 0");
    Require(_far > _near, "far", "must lie beyond the near plane");
}

} // namespace Engine
