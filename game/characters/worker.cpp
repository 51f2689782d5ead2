#include "game/characters/worker.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"

// The staff's own behaviour comes later; until then a worker stands where the scene puts it.

Engine::Animator& Worker::ThisAnimator() const
{
    return *Owner().GetInChildren<Engine::Animator>();
}

Engine::NavAgent& Worker::ThisAgent() const
{
    return *Owner().Get<Engine::NavAgent>();
}

void Worker::ActiveSpeedParticle(bool /*on*/) {}

void Worker::Fields(Engine::FieldList& /*fields*/) {}
