/*
 * Runs text commands on the game and answers them in JSON, one line each way. Serve takes a line
 * at a time; Execute looks its first word up in a table, checks the number of the other words
 * against the usage text there, then runs the command's action and its report. All commands work
 * on the same Run, so what one does lasts for the next. Failures travel as exceptions, which Serve
 * turns into error answers, save for bad assets.
 */
#include "tools/drive/commands.h"

#include "tools/drive/arguments.h"
#include "tools/drive/built_in_player.h"
#include "tools/drive/reports.h"
#include "tools/drive/roam.h"
#include "tools/drive/run.h"
#include "tools/drive/walker.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

namespace Drive
{
namespace
{

using Engine::Json;

struct Command
{
    std::string_view name;
    /// As the command is written, with one word for each argument.
    std::string_view usage;
    void (*act)(Run&, Arguments&) = nullptr;
    // Serves each row that gives no report, so a command that only acts is answered with the state
    // it leaves behind.
    Json (*answer)(Run&, Arguments&) = [](Run&, Arguments&) { return ReportState(); };
};

void Tap(Run& run, Arguments& arguments)
{
    run.Press(arguments.Point());
    run.Release();
}

void Walk(Run& run, Arguments& arguments)
{
    // Two statements, since C++ does not fix the order in which a call's arguments are evaluated,
    // and x is written first.
    const auto x = static_cast<float>(arguments.Number());
    const auto z = static_cast<float>(arguments.Number());
    Walker(run).WalkTo(x, z);
}

Json RoamFor(Run& run, Arguments& arguments)
{
    const double seconds = arguments.Number(0);
    const auto seed = static_cast<uint32_t>(arguments.Number(0));
    const int64_t moves = Roam(run).For(seconds, seed);
    Json state = ReportState();
    state["moves"] = moves;
    return state;
}

Json Shot(Run& run, Arguments& arguments)
{
    const Engine::DrawStats stats = run.Shoot(arguments.Rest());
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}, {"shadowTriangles", stats.shadowTriangles}};
}

// clang-format off
const Command kCommands[] = {
    {"ready",   "",         [](Run& run, Arguments&) { run.WaitUntilLoaded(); }},
    {"wait",    "SECONDS",  [](Run& run, Arguments& given) { run.Wait(given.Number(0)); }},
    {"press",   "X Y",      [](Run& run, Arguments& given) { run.Press(given.Point()); }},
    {"move",    "X Y",      [](Run& run, Arguments& given) { run.Move(given.Point()); }},
    {"release", "",         [](Run& run, Arguments&) { run.Release(); }},
    {"tap",     "X Y",      Tap},
    {"walk",    "X Z",      Walk},
    {"focus",   "on|off",   [](Run& run, Arguments& given) { run.SetFocus(given.Switch()); }},
    {"away",    "MINUTES",  [](Run& run, Arguments& given) { run.MoveWallClock(60 * given.Number()); }},
    {"draw",    "on|off",   [](Run& run, Arguments& given) { run.SetDrawing(given.Switch()); }},
    {"quit",    "",         [](Run& run, Arguments&) { run.Quit(); }},
    {"state",   ""},
    {"find",    "TYPE",     nullptr, [](Run&, Arguments& given) { return ReportObjects(given.Word()); }},
    {"labels",  "",         nullptr, [](Run&, Arguments&) { return ReportLabels(); }},
    {"prefs",   "",         nullptr, [](Run&, Arguments&) { return ReportPrefs(); }},
    {"stats",   "",         nullptr, [](Run& run, Arguments&) { return ReportStats(run.TakeFigures()); }},
    {"shot",    "FILE",     nullptr, Shot},
    {"play",    "GOAL [ads] [limit=S]", nullptr, [](Run& run, Arguments& given) { return Play(run, PlayGoal::Read(given)); }},
    {"roam",    "SECONDS SEED", nullptr, RoamFor},
};
// clang-format on

Json Execute(Run& run, Arguments arguments)
{
    // Takes the name off the front, so that the count below is of the arguments alone.
    const std::string_view name = arguments.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    // A file's name may hold spaces, and words in brackets may be left out.
    const int given = arguments.Count();
    // The usage text is split as a command is: "GOAL [ads] [limit=S]" has three words and two
    // brackets, so one to three arguments pass, while "X Y" needs exactly two.
    const int most = Arguments(command->usage).Count();
    const int least = most - static_cast<int>(std::ranges::count(command->usage, '['));
    if ((given < least || given > most) && (command->usage != "FILE" || arguments.IsEmpty()))
        throw std::runtime_error(fmt::format("usage: {} {}", name, command->usage));

    if (command->act)
        command->act(run, arguments);
    return command->answer(run, arguments);
}

void Answer(std::ostream& answers, bool isOk, const Json& fields)
{
    Json answer{{"ok", isOk}};
    answer.update(fields);
    // Without indentation the answer stays on one line. Bytes that are not UTF-8 are replaced,
    // where the dump would otherwise throw, and the flush lets a reader waiting on this answer go
    // on.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace

void Serve(Run& run, std::istream& commands, std::ostream& answers)
{
    // `HasQuit` is asked first, so that no further line is waited for after "quit".
    for (std::string line; !run.HasQuit() && std::getline(commands, line);)
    {
        try
        {
            if (const Arguments arguments(line); !arguments.IsEmpty())
                Answer(answers, true, Execute(run, arguments));
        }
        catch (const Engine::DataError&)
        {
            // Caught ahead of the general handler, which would answer it and let the run go on.
            throw;
        }
        catch (const std::exception& error)
        {
            Answer(answers, false, {{"error", error.what()}});
        }
    }
    // Needed when the input ends without "quit"; after one it is a second call.
    run.Quit();
}

} // namespace Drive
