#pragma once

#include "engine/assets/fields.h"

namespace Quillet::Util
{

/// Turns its object every frame about the axes that are switched on, each at its own speed.
class SimpleRotation : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override
    {
        fields("_useX", _useX);
        fields("_useY", _useY);
        fields("_useZ", _useZ);
        fields("_speed", _speed);
    }

private:
    void Update() override;

    bool _useX = false;
    bool _useY = false;
    bool _useZ = true;
    /// Degrees a second about each local axis.
    Engine::Vec3 _speed{0, 0, 90};
};

} // namespace Quillet::Util
