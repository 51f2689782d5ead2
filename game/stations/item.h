#pragma once

#include "engine/core/callback.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

/// A good that is carried, stacked or flying: a cup, a package, an empty cup, food or a bill. Items belong to their
/// pool for the whole run; stacks and carriers only refer to them.
///
/// An item flies on an arc to a point and calls back once, one frame after it stood on the point. A flight that is
/// cut short by deactivation never calls back.
class Item : public Engine::Component
{
public:
    using Del = Engine::Callback<>;

    /// Every caller flies goods with this arc: the peak is this times the straight distance.
    static constexpr float kArcHeight = 1.5f;
    /// Every caller flies goods for this long, in seconds.
    static constexpr float kFlightSeconds = 0.2f;

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    ItemType Kind() const { return itemType; }
    Engine::Transform& thisTransform() const { return Transform(); }

    /// A flight in world space to `targetPos`, over `timer` seconds. Refused, callback and all, while a flight runs.
    void Parabola(Engine::Vec3 targetPos, float timer, float height, Del callback);
    /// The same in the parent's space, so that the item follows a moving parent.
    void ParabolaLocal(Engine::Vec3 targetPos, float timer, float height, Del callback);

    bool IsFlying() const { return isParabola || isLocalParabola; }
    /// Whether the item is drawn. A stack that shows only its lower layers leaves the goods above them undrawn; an
    /// item that leaves for its pool is drawn again.
    void SetDrawn(bool isDrawn);

    ItemType itemType = ItemType::Coffee;
    /// Metres: the cell of a grid (x, z) and the step of a stack (y).
    float itemSizeX = 0.4f;
    float itemSizeY = 0.45f;
    float itemSizeZ = 0.4f;

protected:
    void OnDisable() override;

    // The flight in progress; the names are those the data and the tools know.
    bool isParabola = false;
    bool isLocalParabola = false;
    Del paraboalCallback;
    Del paraboalLocalCallback;

private:
    void Update() override;
    bool Advance(bool local);

    Engine::Vec3 _startPosition{};
    Engine::Vec3 _targetPosition{};
    float _parabolaProgress = 0;
    float _targetDistance = 0;
    float _tempArcHeight = 0;
    float _parabolaTimer = 0;
};
