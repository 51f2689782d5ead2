/*
 * Sends a ray from the main camera through a screen point and keeps the live collider that it
 * reaches in the fewest steps. Each collider tests the ray in its own space, yet the counts
 * compare, because all of them measure in the same world-space step.
 */
#include "engine/input/flat_collider.h"

#include "engine/assets/fields.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"

#include <limits>

namespace Engine
{
namespace
{

constexpr float kMiss = std::numeric_limits<float>::infinity();

} // namespace

Ref<FlatCollider> FlatCollider::Raycast(Vec2 screenPoint)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return nullptr;
    const Vec2 slope = (screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f) * camera->Spread(Screen::Size());
    const Vec3 step = camera->Transform().Rotation() * Vec3(slope, 1);

    Ref<FlatCollider> nearest;
    float fewestSteps = kMiss;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        const Ref<FlatCollider> collider = object.Get<FlatCollider>();
        if (!collider || !collider->IsLive())
            return;
        if (const float steps = collider->StepsToHit(camera->Transform().Position(), step); steps < fewestSteps)
        {
            fewestSteps = steps;
            nearest = collider;
        }
    });
    return nearest;
}

void FlatCollider::Fields(FieldList& fields)
{
    fields("size", _size);
}

float FlatCollider::StepsToHit(Vec3 origin, Vec3 step) const
{
    const Vec3 from = Transform().ToLocal(origin);
    // The difference of two converted points leaves a pure direction, free of the object's
    // position.
    const Vec3 way = Transform().ToLocal(origin + step) - from;
    // Rules out a ray that leads away from the plane, runs along it or starts in it, so the
    // division below never meets a zero. From z = -4 with 0.5 a step, the plane is 8 steps away.
    if (from.z * way.z >= 0)
        return kMiss;
    const float steps = -from.z / way.z;
    return Rect{_size * -0.5f, _size * 0.5f}.Contains(Vec2(from + way * steps)) ? steps : kMiss;
}

} // namespace Engine
