#pragma once

#include "engine/assets/data_node.h"

#include <string_view>

namespace Drive
{

struct FrameFigures;

/// While the loading screen is up.
bool IsLoading();

// The answers that read the game. None of them changes it.
Engine::Json ReportState();
Engine::Json ReportObjects(std::string_view componentType);
Engine::Json ReportLabels();
Engine::Json ReportPrefs();
Engine::Json ReportStats(const FrameFigures& figures);

} // namespace Drive
