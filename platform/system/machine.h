#pragma once

#include "engine/device/device_facts.h"

#include <filesystem>
#include <string_view>

namespace Platform
{

Engine::DeviceFacts FactsOfThisMachine();

/// For a locale name such as "pt_BR.UTF-8". The "C" locale counts as English.
Engine::SystemLanguage LanguageOfLocale(std::string_view locale);

/// "$XDG_DATA_HOME/tablehop". Throws when the user has no home to keep it in.
std::filesystem::path DefaultDataFolder();

/// The memory that this process holds, in mebibytes.
double ResidentMiB();

} // namespace Platform
