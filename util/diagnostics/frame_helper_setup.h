#pragma once

#include "engine/assets/fields.h"

namespace Quillet::Util
{

/// Starts the frame meter from scene data, for a scene that shows it without code of its own.
class FrameHelperSetup : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override
    {
        fields("useAvg", _useAvg);
        fields("avgCount", _avgCount);
        fields("visible", _visible);
    }

protected:
    void Awake() override;

private:
    bool _useAvg = true;
    /// Frames in the average.
    int _avgCount = 30;
    bool _visible = true;
};

} // namespace Quillet::Util
