#include "engine/graphics/shadow_volume.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{
namespace
{

// All in metres. Shadows are sure to fall on what lies between two heights and within a distance of the camera.
constexpr float kLowestReceiver = -0.25f;
constexpr float kHighestReceiver = 3.5f;
constexpr float kFarthestReceiver = 75;
/// How far towards the sun something may stand and still throw its shadow into the view.
constexpr float kCasterReach = 20;
/// The volume grows in such steps, so that a camera that bobs a little keeps its texels.
constexpr float kSizeStep = 2;
/// Room for moving by whole texels, and for the blur.
constexpr float kMargin = 0.25f;

/// From the world to axes whose z runs with the light, and whose x lies across the view. The floor in view is much
/// deeper than it is wide, so the texels come out long in the direction that perspective shortens again.
Mat3 LightAxes(Vec3 toSun, Vec3 cameraRight)
{
    Vec3 y = Normalized(glm::cross(-toSun, cameraRight));
    if (y == kZero)
        y = Normalized(glm::cross(-toSun, kForward));
    return glm::transpose(Mat3(glm::cross(y, -toSun), y, -toSun));
}

/// Calls `visit` with the ends of the piece of a line that lies between two heights.
void ClipToHeights(Vec3 from, Vec3 to, float low, float high, const auto& visit)
{
    if (from.y > to.y)
        std::swap(from, to);
    if (to.y < low || from.y > high)
        return;
    visit(from.y < low ? Lerp(from, to, (low - from.y) / (to.y - from.y)) : from);
    visit(to.y > high ? Lerp(from, to, (high - from.y) / (to.y - from.y)) : to);
}

/// Along the light's axes and counted from the camera, so that the size is the same to the last bit wherever it stands.
Bounds ReceiversInView(const Camera& camera, Int2 pictureSize, const Mat3& axes)
{
    const Quat rotation = camera.Transform().Rotation();
    const float height = camera.Transform().Position().y;
    const Vec2 spread = camera.Spread(pictureSize);
    const float reach = glm::min(camera.FarPlane(), kFarthestReceiver);
    const std::array<Vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto farCorner = [&](size_t index) { return rotation * Vec3(corners[index % 4] * spread, 1) * reach; };

    Bounds bounds;
    const auto include = [&](Vec3 point) { bounds.Include(axes * point); };
    for (size_t i = 0; i < corners.size(); ++i)
        for (const Vec3 from : {kZero, farCorner(i + 1)})
            ClipToHeights(from, farCorner(i), kLowestReceiver - height, kHighestReceiver - height, include);
    return bounds.IsEmpty() ? Bounds{kZero, kZero} : bounds;
}

} // namespace

Mat4 FitShadowVolume(const Camera& camera, Int2 pictureSize, Vec3 toSun)
{
    const Mat3 axes = LightAxes(toSun, camera.Transform().Right());
    const Bounds receivers = ReceiversInView(camera, pictureSize, axes);

    const Vec3 size = glm::ceil((receivers.HalfSize() + kMargin) * 2.0f / kSizeStep) * kSizeStep;
    const Vec3 texel = size / static_cast<float>(DrawList::kShadowMapSize);
    const Vec3 centre = glm::round((axes * camera.Transform().Position() + receivers.Centre()) / texel) * texel;
    const Bounds box = Bounds::Around(centre, size * 0.5f);
    return glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kCasterReach, box.max.z) *
           Mat4(axes);
}

} // namespace Engine
