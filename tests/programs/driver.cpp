/*
 * Runs the drive program as a child process and talks to it in turns: one command line out, one
 * line of JSON back.
 */
#include "tests/programs/driver.h"

#include <gtest/gtest.h>

namespace
{

std::vector<std::string> CommandFor(const std::filesystem::path& dataFolder, const std::vector<std::string>& options)
{
    // `env -u` drops both display variables, so the program starts without a desktop session to
    // connect to.
    std::vector<std::string> command{"env",          "-u",         "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                     TABLEHOP_DRIVE, "--data-dir", dataFolder};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

} // namespace

Driver::Driver(const std::filesystem::path& dataFolder, const std::vector<std::string>& options)
    : Process(CommandFor(dataFolder, options))
{
}

nlohmann::json Driver::Ask(const std::string& command)
{
    WriteLine(command);
    const std::string answer = ReadLine();
    // An empty line is no JSON; throwing here puts the command and the program's error output into
    // the test's failure.
    if (answer.empty())
        throw std::runtime_error("no answer to \"" + command + "\": " + Errors());
    return nlohmann::json::parse(answer);
}

nlohmann::json Driver::Do(const std::string& command)
{
    nlohmann::json answer = Ask(command);
    // A refused command fails the test but does not stop it, and the caller still gets the answer.
    EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
    return answer;
}

Engine::Rect Driver::RectOf(const std::string& componentType, const std::string& name)
{
    const nlohmann::json found = Do("find " + componentType);
    for (const nlohmann::json& object : found["objects"])
    {
        // The first path with this ending wins, so a short `name` may match another object.
        if (!object["path"].get<std::string>().ends_with(name))
            continue;
        // From position and size to two corners: [10, 20, 30, 40] becomes (10, 20) and (40, 60).
        // An object without a `rect` throws.
        const auto [x, y, width, height] = object.at("rect").get<std::array<float, 4>>();
        return {{x, y}, {x + width, y + height}};
    }
    throw std::runtime_error("there is no " + componentType + " called " + name);
}
