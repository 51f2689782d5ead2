#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/character_data.h"

namespace Engine
{
class Animator;
class NavAgent;
} // namespace Engine

class Item;

/// A hired staff member, run by its state machine.
class Worker : public Engine::Component
{
public:
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    Engine::Animator& ThisAnimator() const;
    Engine::NavAgent& ThisAgent() const;
    /// Starts or stops the speed particles, unless they already are so.
    void ActiveSpeedParticle(bool on);

    void Fields(Engine::FieldList& fields) override;

    BoostObject capacityBoostObject;
    BoostObject moveSpeedBoostObject;
    Engine::Ref<Engine::Object> modelTransform;

protected:
    Engine::List<Engine::Ref<Item>> _items;
};
