#pragma once

#include "engine/triggers/collider.h"
#include "engine/triggers/oriented_box.h"

namespace Engine
{

/// A box that reports walkers entering and leaving it. It moves, turns and scales with its object.
class BoxTrigger final : public Collider
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

    /// In the object's own metres.
    void SetBox(Vec3 centre, Vec3 size);
    OrientedBox WorldBox() const;

private:
    friend class TriggerSystem;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _centre{0, 0.5f, 0};
    Vec3 _size = kOne;

    /// `WorldBox` as it was at that version of the pose.
    OrientedBox _placed;
    uint32_t _placedVersion = 0;
};

} // namespace Engine
