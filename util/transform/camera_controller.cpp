/*
 * Blends a camera from its present position, rotation and field of view to those of a named pose.
 * `Move` looks up pose, camera and curve, then starts `Co_Move`, which advances once a frame and
 * reports through `done`. They share `_running`: `Move` stops the current blend through it, and
 * `Co_Move` clears it on finishing.
 */
#include "util/transform/camera_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"

namespace Quillet::Util::SimpleCC
{

void CameraController::Fields(Engine::FieldList& fields)
{
    fields("_infos", _infos);
    fields("_curves", _curves);
    fields("_camera", _camera);
}

bool CameraController::Move(std::string_view infoKey, std::string_view curveKey, float duration, DoneCallback done)
{
    Engine::Ref<CameraInfo> info;
    for (const Engine::Ref<CameraInfo>& each : _infos) // the last of one key wins, as in the tweener
        if (each && each->Key() == infoKey)
            info = each;
    const Engine::Ref<Engine::Camera> camera = _camera ? _camera : Engine::Camera::Main();
    if (!info || !camera)
    {
        Engine::Log::Error("[CameraController.Move] {} key: {}",
                           camera ? "카메라 정보를 찾을 수 없습니다." : "카메라가 없습니다.", infoKey);
        return false;
    }
    const CurveInfo* curve = nullptr;
    for (const std::optional<CurveInfo>& each : _curves)
        if (each && each->Key == curveKey)
            curve = &*each;

    // A move stopped here never reaches its `done` callback.
    StopRoutine(_running);
    _running = nullptr;
    StartRoutine(_running,
                 Co_Move(camera, info, curve ? curve->Curve : Engine::Curve(), curve ? duration : 0, std::move(done)));
    return true;
}

Engine::Routine CameraController::Co_Move(Engine::Ref<Engine::Camera> camera, Engine::Ref<CameraInfo> info,
                                          Engine::Curve curve, float duration, DoneCallback done)
{
    Engine::Transform& pose = camera->Transform();
    const Engine::Vec3 fromPosition = pose.Position();
    const Engine::Quat fromRotation = pose.Rotation();
    const float fromView = camera->FieldOfView();
    float elapsed = 0;
    while (elapsed < duration)
    {
        const float t = curve.Evaluate(elapsed / duration);
        // The start is fixed but the target is read every frame, so a moving pose is followed.
        // From 0 to 10, a `t` of 0.25 gives 2.5.
        pose.SetPosition(fromPosition + (info->Transform().Position() - fromPosition) * t);
        pose.SetRotation(Engine::Slerp(fromRotation, info->Transform().Rotation(), t));
        camera->SetFieldOfView(fromView + (info->FieldOfView() - fromView) * t);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
    // Lands exactly on the pose, as the loop ends without a step at the full duration and the
    // curve need not end at 1.
    pose.SetPosition(info->Transform().Position());
    pose.SetRotation(info->Transform().Rotation());
    camera->SetFieldOfView(info->FieldOfView());
    // Cleared before the callback, which may start another move whose handle must not be wiped.
    _running = nullptr;
    if (done)
        done();
}

} // namespace Quillet::Util::SimpleCC
