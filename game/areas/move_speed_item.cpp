/*
 * Switches between skate models and ties the animator's skating flag to this component being
 * enabled, so hiding the skates also ends the stride.
 */
#include "game/areas/move_speed_item.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/object.h"

#include <algorithm>

void MoveSpeedItem::SelectItem(int index)
{
    // With no skates the upper bound below would be -1, which std::clamp does not allow.
    if (_skates.IsEmpty())
        return;
    // With three skates, index 5 shows skate 2 and index -1 shows skate 0.
    const int shown = std::clamp(index, 0, _skates.Count() - 1);
    for (int i = 0; i < _skates.Count(); ++i)
        if (const auto& skate = _skates[i])
            skate->SetActive(i == shown);
}

void MoveSpeedItem::Fields(Engine::FieldList& fields)
{
    fields("_skates", _skates);
}

void MoveSpeedItem::OnEnable()
{
    SetSkating(true);
}

void MoveSpeedItem::OnDisable()
{
    SetSkating(false);
}

void MoveSpeedItem::SetSkating(bool isSkating) const
{
    // The pads' skates stand under no character; an animator without the parameter ignores it.
    if (const Engine::Ref<Engine::Animator> animator = Owner().GetInParents<Engine::Animator>())
        animator->SetBool(kSkateParameter, isSkating);
}
