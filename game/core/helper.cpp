/*
 * Plays the pop-up of things that appear, either through an animator's own switch or by tweening a
 * transform's scale. The shorter overloads and PopBuilt end in the one that takes a target scale.
 */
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

bool IsSettingUp()
{
    // At time zero the scene is still being set up, so pieces take their full size without a pop.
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
    // A tween still running would go on writing the scale against the new one.
    Engine::Tweens::Kill(transform);
    if (IsSettingUp())
    {
        transform.SetLocalScale(targetScale);
        return;
    }
    // With a target of 1 and a power of 0.2, the scale starts at 0.2, reaches 1 after 0.15
    // seconds, then swings by 0.2 for another 0.3 seconds.
    transform.SetLocalScale(targetScale * kPopStartScale);
    Engine::Sequence(transform)
        .Append(Engine::Tweens::Scale(transform, targetScale, kStepSeconds).SetEase(Engine::Ease::OutQuad))
        .Append(
            Engine::Tweens::PunchScale(transform, targetScale * power, kPunchSeconds, kPunchSwings, kPunchElasticity)
                .SetEase(Engine::Ease::Linear));
}

void Helper::PopBuilt(Engine::Transform& transform, const Engine::Animator* appearAnimator)
{
    // The present size becomes the target, so a piece scaled in the scene keeps its proportions.
    if (!appearAnimator)
        CreateAnimation(transform, transform.LocalScale(), kBuildPopPower);
}
