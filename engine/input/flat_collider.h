#pragma once

#include "engine/scene/component.h"

namespace Engine
{

/// A rectangle about its object's origin, in the XY plane, that can be found from a point on the screen.
class FlatCollider final : public Component
{
public:
    /// The nearest one that the main camera sees at a screen point; empty when there is none. It searches the whole
    /// scene, so it is for a press and not for every frame.
    static Ref<FlatCollider> Raycast(Vec2 screenPoint);

    void Fields(FieldList& fields) override;

private:
    /// How many times `step` the ray goes before it hits; infinite for a miss.
    float StepsToHit(Vec3 origin, Vec3 step) const;

    /// Metres.
    Vec2 _size{1};
};

} // namespace Engine
