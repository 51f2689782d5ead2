#pragma once

#include "engine/scene/component.h"
#include "game/core/item_type.h"

/// What a meal leaves on a table, taken from and given back to the garbage pool.
class Garbage : public Engine::Component
{
public:
    Engine::Transform& thisTransform() const { return Transform(); }

    void Fields(Engine::FieldList& fields) override;

    GarbageType garbageType = GarbageType::Garbage01;
};
