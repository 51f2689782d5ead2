#include "game/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

using namespace Engine;

Animator& Character::ThisAnimator() const
{
    // The game manager sets the player's pace as it wakes, which may be before the player itself has woken.
    if (!_thisAnimator)
        _thisAnimator = Owner().GetInChildren<Animator>();
    return *_thisAnimator;
}

void Character::Fields(FieldList& fields)
{
    fields("_thisAnimator", _thisAnimator);
    fields("_thisModel", _thisModel);
}

void Character::ResetReferences()
{
    if (!_thisAnimator)
        _thisAnimator = Owner().GetInChildren<Animator>();
    modelTransform = _thisModel;
}

void Character::Awake()
{
    ResetReferences();
    OnCreate();
}
