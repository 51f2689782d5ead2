#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// The skates the player wears during a speed boost.
class MoveSpeedItem : public Engine::Component
{
public:
    /// Shows skate `index` (the last one past the end) and hides the others.
    void SelectItem(int index);

    void Fields(Engine::FieldList& fields) override;

    Engine::List<Engine::Ref<Engine::Object>> _skates;
};
