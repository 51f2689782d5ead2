#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"
#include "game/stations/player_spot.h"

/// The bin: it takes everything the player carries, whatever its kind.
class TrashBox : public PlayerSpot<Engine::Component>
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// The throw-in point.
    Engine::Object& ItemParent() const { return *_itemParent; }

    /// Kept in the data; the bin takes every kind.
    ItemType itemType = ItemType::Coffee;

protected:
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Routine Storage();

    Engine::Ref<Engine::Object> _itemParent;
};
