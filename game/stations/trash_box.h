#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

/// The bin: it takes everything the player carries, whatever its kind.
class TrashBox : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// The throw-in point.
    Engine::Object& ItemParent() const { return *_itemParent; }

    /// Kept in the data; the bin takes every kind.
    ItemType itemType = ItemType::Coffee;

protected:
    void OnTriggerEnter(Engine::Object& other) override;
    void OnTriggerExit(Engine::Object& other) override;

private:
    Engine::Routine TriggerEnter();
    Engine::Routine Storage();

    Engine::Ref<Engine::Object> _itemParent;
};
