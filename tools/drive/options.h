#pragma once

#include "engine/device/system_language.h"
#include "engine/device/wall_clock.h"
#include "engine/math/vector.h"

#include <filesystem>

namespace CLI
{
class App;
}

namespace Drive
{

struct Options
{
    std::filesystem::path dataFolder;
    std::filesystem::path assets;
    uint32_t seed = 1;
    Engine::LocalTime now;
    Engine::SystemLanguage language = Engine::SystemLanguage::English;
    Engine::Int2 size{0};
    int framesPerSecond = 60;
    /// Empty for none.
    std::filesystem::path prefsFile;
    /// The number of the scene to start in, by `scenes/index.json`; the loading scene if not given.
    int scene = 0;

    /// Sets the defaults; parsing `commandLine` then fills in the rest.
    void DeclareOn(CLI::App& commandLine);
};

} // namespace Drive
