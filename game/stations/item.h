#pragma once

#include "engine/core/callback.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

/// A carried or stacked good, or a bill: its kind, its size in a stack and its arc flight.
class Item : public Engine::Component
{
public:
    /// The landing callback of a flight.
    using Del = Engine::Callback<void()>;

    ItemType itemType = ItemType::Coffee;
    /// Metres; stacks pile items by `itemSizeY`.
    float itemSizeX = 0.3f;
    float itemSizeY = 0.3f;
    float itemSizeZ = 0.3f;

    Engine::Transform& thisTransform() const { return Transform(); }

    /// Flies in an arc to `target` over `time` seconds, peaking at `height` x the distance, and calls `callback` once
    /// on landing. Ignored while a flight runs; deactivation ends the flight without the callback.
    void Parabola(Engine::Vec3 target, float time, float height, Del callback);

    void Fields(Engine::FieldList& fields) override;
};
