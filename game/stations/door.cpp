/*
 * Turns walkers entering and leaving the trigger into the animator's two opening flags, with a
 * shared count that delays closing until the last walker leaves.
 */
#include "game/stations/door.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/math/vector.h"

#include <glm/geometric.hpp>

void Door::Fields(Engine::FieldList& fields)
{
    fields("doorAnimator", doorAnimator);
}

void Door::OnTriggerEnter(Engine::Object& other)
{
    const Engine::Vec3 from = Engine::Normalized(other.Position() - Transform().Position());
    // Opens away from the side the walker comes from.
    doorAnimator->SetBool(glm::dot(from, Transform().Forward()) <= 0 ? "Open" : "OutOpen", true);
    ++triggerEnterCount;
}

void Door::OnTriggerExit(Engine::Object& /*other*/)
{
    const int inside = triggerEnterCount;
    triggerEnterCount = inside - 1;
    // With two inside, one remains and the door stays open.
    if (inside >= 2)
        return;
    // An unmatched exit would otherwise leave -1.
    triggerEnterCount = 0;
    // Walkers from opposite sides may have set both flags.
    if (doorAnimator->GetBool("Open"))
        doorAnimator->SetBool("Open", false);
    if (doorAnimator->GetBool("OutOpen"))
        doorAnimator->SetBool("OutOpen", false);
}
