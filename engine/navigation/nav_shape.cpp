/*
 * Turns an object's pose into a footprint on the floor and tells `Navigation` when its plan is
 * stale. `OnEnable` takes the footprint at once; after that `WatchPose`, called once per step,
 * takes it again when a moved object has been still long enough.
 */
#include "engine/navigation/nav_shape.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"

namespace Engine
{
namespace
{

constexpr float kRestSeconds = 0.1f;
constexpr float kVanishedScale = 1e-3f;

Mat4 FullSizeMatrix(const Object& object)
{
    const Vec3 scale = object.LocalScale();
    // Works axis by axis, so (0, 2, 2) becomes (1, 2, 2). Parents pass through here too, so a
    // shrunken parent does not flatten its children.
    const Vec3 fullScale = glm::mix(scale, kOne, glm::lessThan(glm::abs(scale), Vec3(kVanishedScale)));
    const Mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), fullScale);
    return object.Parent() ? FullSizeMatrix(*object.Parent()) * local : local;
}

} // namespace

void NavShape::Fields(FieldList& fields)
{
    fields("centre", _centre);
    fields("size", _size);
}

void NavShape::Check() const
{
    Require(_size.x > 0 && _size.y > 0, "size", "must be above 0");
}

void NavShape::OnEnable()
{
    Navigation::Instance()._shapes.Join(*this, _seat);
    TakeFootprint();
}

void NavShape::OnDisable()
{
    Navigation::Instance()._shapes.Leave(_seat);
    Navigation::Instance()._isPlanStale = true;
}

void NavShape::TakeFootprint()
{
    const Mat4 matrix = FullSizeMatrix(Owner());
    const Vec2 forward = FromAbove(matrix[2]);
    const Vec2 stretch(glm::length(FromAbove(matrix[0])), glm::length(forward));
    const Footprint local = LocalFootprint();
    _footprint = {.centre = FromAbove(TransformPoint(matrix, AtHeight(local.centre, 0))),
                  .forward = Normalized(forward) == Vec2(0) ? local.forward : Normalized(forward),
                  .halfSize = local.halfSize * stretch,
                  .rounding = local.rounding * std::max(stretch.x, stretch.y)};

    _poseVersion = Transform().PoseVersion();
    _untilRest = 0;
    Navigation::Instance()._isPlanStale = true;
}

// Any change of pose restarts the wait. With frames of 0.04 s it runs 0.1, 0.06, 0.02, and the
// third still frame takes the footprint.
void NavShape::WatchPose(float seconds)
{
    if (const uint32_t version = Transform().PoseVersion(); std::exchange(_poseVersion, version) != version)
        _untilRest = kRestSeconds;
    else if (_untilRest > seconds)
        _untilRest -= seconds;
    else if (_untilRest > 0)
        TakeFootprint();
}

} // namespace Engine
