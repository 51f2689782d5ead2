#pragma once

#include "engine/device/system_language.h"

#include <string>

namespace Engine
{

enum class PlatformKind
{
    Linux,
    Android,
};

/// What does not change while the game runs. A text that the device does not report is empty.
struct DeviceFacts
{
    PlatformKind platform = PlatformKind::Linux;
    SystemLanguage language = SystemLanguage::English;
    std::string name;
    std::string model;
    std::string operatingSystem;
    /// The version of the game itself.
    std::string version;
};

} // namespace Engine
