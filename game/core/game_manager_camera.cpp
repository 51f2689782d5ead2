// The short camera move that shows what a build step, a guide step or an offer opened, and comes back.
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/yielders.h"

namespace
{

/// Seconds: the way out, the look at the target and the way back.
constexpr float kCameraMoveSeconds = 0.3f;
constexpr float kCameraHoldSeconds = 0.7f;
/// A move still under way gets this long to finish before the new one cuts it short: a little more than its hold
/// and its way back.
constexpr float kCameraCutSeconds = 0.71f;

} // namespace

void GameManager::StartCameraMove(Engine::Ref<Engine::Object> target)
{
    StartRoutine(kCameraMove, CameraMove(target));
}

Engine::Routine GameManager::CameraMove(Engine::Ref<Engine::Object> target)
{
    co_await Engine::NextFrame();
    if (isLoading)
        co_return;
    const Engine::Ref<FollowCamera> camera = Singletons::followCamera;
    if (!camera || !target)
        co_return;
    if (Engine::Tweens::IsTweening(camera->Transform()))
    {
        co_await Yielders::WaitForSeconds(kCameraCutSeconds);
        if (!camera || !target)
            co_return;
        Engine::Tweens::Kill(camera->Transform());
    }

    camera->following = false;
    const Engine::Ref<::Player> player = _player;
    Engine::Tweens::Move(camera->Transform(), target->Position() + camera->Offset(), kCameraMoveSeconds)
        .OnComplete([camera, player] {
            if (!camera || !player)
                return;
            Engine::Tweens::Move(camera->Transform(), player->Transform().Position() + camera->Offset(),
                                 kCameraMoveSeconds)
                .SetDelay(kCameraHoldSeconds)
                .OnComplete([camera] {
                    if (camera)
                        camera->following = true;
                });
        });
}
