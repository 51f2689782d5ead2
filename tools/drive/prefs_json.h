#pragma once

#include "engine/assets/data_node.h"
#include "engine/device/prefs_store.h"

#include <filesystem>

namespace Drive
{

// The store as a JSON object: 1 is an integer, 1.0 a real, "1" a text and true a boolean.
Engine::PrefEntries ReadPrefsFile(const std::filesystem::path& file);
Engine::Json PrefsAsJson(const Engine::PrefEntries& entries);

} // namespace Drive
