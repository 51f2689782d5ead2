#pragma once

#include "engine/scene/component.h"
#include "game/core/item_type.h"

/// What a meal leaves on a table, taken from and given back to the garbage pool of its kind.
class Garbage : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }

    GarbageType garbageType = GarbageType::Garbage01;
};
