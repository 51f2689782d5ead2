#include "game/core/helper.h"

#include "engine/animation/animator.h"

void Helper::CreateAnimation(Engine::Animator& animator, bool isCreate)
{
    animator.SetBool("Create", isCreate);
}

void Helper::CreateAnimation(Engine::Transform& /*transform*/, float /*power*/) {}

void Helper::CreateAnimation(Engine::Transform& /*transform*/, Engine::Vec3 /*targetScale*/, float /*power*/) {}
