#pragma once

#include "engine/core/service.h"
#include "engine/device/device_facts.h"
#include "engine/device/haptics.h"

namespace Engine
{

/// The game's view of the machine that it runs on.
class Device : public Service<Device>
{
public:
    static const DeviceFacts& Facts() { return Instance()._facts; }

    static void LightTap()
    {
        if (Haptics* haptics = Instance()._haptics)
            haptics->LightTap();
    }

    Device(DeviceFacts facts, Haptics* haptics) : _facts(std::move(facts)), _haptics(haptics) {}

private:
    DeviceFacts _facts;
    Haptics* _haptics;
};

} // namespace Engine
