#pragma once

#include "engine/math/rect.h"
#include "tests/programs/process.h"

#include <nlohmann/json.hpp>

/// A running `tablehop-drive`, with no display within its reach.
class Driver : public Process
{
public:
    explicit Driver(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {});

    nlohmann::json Ask(const std::string& command);
    /// Fails the test unless the answer is ok.
    nlohmann::json Do(const std::string& command);

    /// Where the interface object whose path ends in `name` lies, in pixels from the top left.
    Engine::Rect RectOf(const std::string& componentType, const std::string& name);
};
