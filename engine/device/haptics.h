#pragma once

namespace Engine
{

class Haptics
{
public:
    virtual ~Haptics() = default;

    /// Does nothing on a device that cannot vibrate.
    virtual void LightTap() = 0;
};

} // namespace Engine
