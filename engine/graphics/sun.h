#pragma once

#include "engine/graphics/lighting.h"
#include "engine/scene/component.h"

namespace Engine
{

/// Lights the scene while it is on; of several, the one switched on last. Its object's pose does not matter.
/// A scene without one has the default `Lighting`.
class Sun : public Component
{
public:
    const Lighting& Light() const { return _light; }

    void Fields(FieldList& fields) override;
    void Check() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lighting _light;
    RosterSeat _seat;
};

} // namespace Engine
