#pragma once

#include "engine/scene/component.h"

namespace Engine
{

/// On a stage's root: while it is live, the live floors and obstacles make a mesh at its object's height, on which
/// all agents walk wherever they are in the hierarchy. Of several live surfaces the newest counts.
class NavSurface final : public Component
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Metres that a walker's centre keeps from obstacles and from the rim of the floor.
    float _clearance = 0.4f;
    RosterSeat _seat;
};

} // namespace Engine
