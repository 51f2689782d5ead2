#pragma once

#include "engine/navigation/footprint.h"
#include "engine/scene/component.h"

namespace Engine
{

/// What floors and obstacles share: a footprint that counts while the component is live. It is taken when the
/// component is enabled, and again when its object has come to rest after moving, so an animation rebuilds nothing.
/// It scales with the object, but a scale of 0 counts as 1: what is about to pop in already takes its room.
class NavShape : public Component
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// In the object's own space.
    virtual Footprint LocalFootprint() const { return {.centre = _centre, .halfSize = _size / 2.0f}; }

private:
    friend class Navigation;

    virtual bool IsFloor() const = 0;

    void TakeFootprint();
    void WatchPose(float seconds);

    /// Metres along the object's X and Z.
    Vec2 _centre{0};
    Vec2 _size{1};

    Footprint _footprint;
    uint32_t _poseVersion = 0;
    /// Seconds until a moved object counts as at rest; 0 when it does.
    float _untilRest = 0;
    RosterSeat _seat;
};

} // namespace Engine
