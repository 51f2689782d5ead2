/*
 * Holds two small animation helpers: one replays the appearance animation whenever its object is
 * enabled, the other clears an animator flag when a given state ends.
 */
#include "game/interface/appearance_animation.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "game/core/helper.h"

using namespace Engine;

namespace
{

constexpr float kPower = 0.5f;

} // namespace

void AppearanceAnimation::Fields(FieldList& fields)
{
    fields("_transform", _transform);
}

void AppearanceAnimation::Awake()
{
    if (!_transform)
        _transform = &Owner();
    // Taken once, so that each later showing gets the same scale, even if an earlier animation was
    // cut short.
    _startScale = _transform->LocalScale();
}

void AppearanceAnimation::OnEnable()
{
    if (_transform)
        Helper::CreateAnimation(*_transform, _startScale, kPower);
}

void CheckAnimation::Fields(FieldList& fields)
{
    fields("Id", Id);
    fields("state", state);
}

void CheckAnimation::Awake()
{
    const Ref<Animator> animator = Owner().Get<Animator>();
    if (!animator)
        return;
    animator->StateLeft.Subscribe(*this, [this, animator](std::string_view left) {
        // Other states leave the flag alone.
        if (left == state && animator)
            animator->SetBool(Id, false);
    });
}
