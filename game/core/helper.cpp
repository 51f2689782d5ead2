#include "game/core/helper.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace
{

constexpr float kStepSeconds = 0.15f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchSwings = 3;
constexpr float kPunchElasticity = 1;
/// A pop starts from this share of the full size.
constexpr float kPopStartScale = 0.2f;
/// Metres of the floor section's hop, and how much it springs.
constexpr float kHopHeight = 0.5f;
constexpr float kHopPunch = 0.1f;

bool IsSettingUp()
{
    return Engine::Time::Now() == 0;
}

} // namespace

void Helper::CreateAnimation(Engine::Animator& animator, bool isCreate)
{
    animator.SetBool("Create", isCreate);
}

void Helper::CreateAnimation(Engine::Transform& transform, float power)
{
    CreateAnimation(transform, Engine::kOne, power);
}

void Helper::CreateAnimation(Engine::Transform& transform, Engine::Vec3 targetScale, float power)
{
    Engine::Tweens::Kill(transform);
    if (IsSettingUp())
    {
        transform.SetLocalScale(targetScale);
        return;
    }
    transform.SetLocalScale(targetScale * kPopStartScale);
    Engine::Sequence(transform)
        .Append(Engine::Tweens::Scale(transform, targetScale, kStepSeconds).SetEase(Engine::Ease::OutQuad))
        .Append(
            Engine::Tweens::PunchScale(transform, targetScale * power, kPunchSeconds, kPunchSwings, kPunchElasticity)
                .SetEase(Engine::Ease::Linear));
}

void Helper::PopBuilt(Engine::Transform& transform, const Engine::Animator* appearAnimator)
{
    if (!appearAnimator)
        CreateAnimation(transform, transform.LocalScale(), kBuildPopPower);
}

void Helper::CreateAnimationY(Engine::Transform& transform, float power)
{
    if (IsSettingUp())
    {
        transform.SetLocalScale(Engine::kOne);
        return;
    }
    transform.SetLocalScale({1, 0, 1});
    Engine::Sequence(transform)
        .Append(Engine::Tweens::Scale(transform, Engine::kOne, kStepSeconds).SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::PunchScale(transform, {0, power, 0}, kPunchSeconds, kPunchSwings, kPunchElasticity)
                    .SetEase(Engine::Ease::Linear));
}

void Helper::UnlockFloorAnimation(Engine::Transform& transform)
{
    if (IsSettingUp())
    {
        transform.SetLocalScale(Engine::kOne);
        return;
    }
    const Engine::Vec3 rest = transform.Position();
    Engine::Sequence(transform)
        .Append(Engine::Tweens::Move(transform, rest + Engine::Vec3(0, kHopHeight, 0), kStepSeconds))
        .Append(Engine::Tweens::PunchScale(transform, Engine::Vec3(kHopPunch), kPunchSeconds, kPunchSwings,
                                           kPunchElasticity)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::Move(transform, rest, kStepSeconds));
}

void Helper::DisableAnimation(Engine::Transform& transform)
{
    if (IsSettingUp())
    {
        transform.SetLocalScale(Engine::kZero);
        return;
    }
    transform.SetLocalScale(Engine::kOne);
    Engine::Tweens::Scale(transform, Engine::kZero, kStepSeconds).SetEase(Engine::Ease::Linear);
}
