#pragma once

#include "engine/assets/fields.h"
#include "engine/tween/curve.h"

namespace Quillet::UI
{

/// Pulses its object's scale from `_minScale` to `_maxScale` along a curve, over and over.
class UISimpleScaler : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override
    {
        fields("_minScale", _minScale);
        fields("_maxScale", _maxScale);
        fields("_scalingDuration", _scalingDuration);
        fields("_curve", _curve);
    }

private:
    void Update() override;

    float _minScale = 0.95f;
    float _maxScale = 1.05f;
    /// Seconds of one pulse.
    float _scalingDuration = 1;
    /// Up and back down by default.
    Engine::Curve _curve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    float _elapsed = 0;
};

} // namespace Quillet::UI
