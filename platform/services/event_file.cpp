/*
 * Appends one JSON line for each recorded call and keeps the file near its cap by renaming it.
 * Write builds the record, then holds the mutex while Append touches the disk and the failure
 * state is updated. Append reports trouble as text instead of throwing, and Write logs only the
 * change from working to failing.
 */
#include "platform/services/event_file.h"

#include "engine/core/log.h"
#include "platform/system/system_clock.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <system_error>

namespace Platform
{
namespace
{

/// A line that the log writes while a line is being written must not be written in turn.
thread_local bool isWriting = false;

} // namespace

EventFile::EventFile(std::filesystem::path folder, uintmax_t capBytes) : _folder(std::move(folder)), _capBytes(capBytes)
{
}

Engine::LocalTime EventFile::Now() const
{
    if (_clock)
        return _clock->Now();
    static const SystemClock kMachine;
    return kMachine.Now();
}

std::string EventFile::TimeText(Engine::LocalTime time)
{
    const auto since = time.time_since_epoch();
    // Rounding down, not towards zero, keeps the milliseconds from 0 to 999 even before the epoch:
    // -250 ms becomes second -1 and 750 ms.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}", std::chrono::sys_seconds(seconds), millis);
}

void EventFile::Write(std::string_view service, std::string_view call, Engine::Json arguments)
{
    if (isWriting)
        return;
    isWriting = true;
    Engine::Json line = Engine::Json::object();
    line["time"] = TimeText(Now());
    line["service"] = service;
    line["call"] = call;
    line["arguments"] = std::move(arguments);
    std::string failure;
    bool isFirstFailure = false;
    {
        const std::scoped_lock lock(_mutex);
        // Invalid UTF-8 would make dump throw, so it is replaced. Line breaks inside texts are
        // escaped, which keeps a record on one line.
        failure = Append(line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "\n");
        // Compared with the previous outcome before that is overwritten. Fail, fail, success, fail
        // logs the first and the last.
        isFirstFailure = !failure.empty() && !_isFailing;
        _isFailing = !failure.empty();
    }
    // Logged after the mutex is released but with isWriting still set, so a log that calls back
    // into Write returns at once.
    if (isFirstFailure)
        Engine::Log::Error("The services' event file cannot be written ({}); their calls go unrecorded", failure);
    isWriting = false;
}

std::string EventFile::Append(const std::string& line)
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path path = _folder / kName;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and skips the renaming. With a cap of 1048576, a file of
    // 1048500 bytes and a line of 100 are too much together, so the line starts a new file.
    if (!error && size + line.size() > _capBytes)
    {
        std::filesystem::rename(path, _folder / kOldName, error);
        if (error)
            return fmt::format("{}: {}", path.filename().string(), error.message());
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file)
        return fmt::format("{} cannot be opened", path.filename().string());
    file << line;
    // Flushed here so that a full disk shows in the check below.
    file.flush();
    if (!file)
        return fmt::format("{} cannot be written to", path.filename().string());
    return {};
}

} // namespace Platform
