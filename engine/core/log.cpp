/*
 * Drops lines below the lowest level, counts errors, prints on the calling thread and then raises
 * Written. Lines from other threads are printed at once too, but wait in `queue` for
 * DeliverQueued, which must be called on the main thread to keep the listeners there.
 */
#include "engine/core/log.h"

#include "engine/core/enum_names.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Engine::Log
{
namespace
{

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogLevel> lowestLevel = LogLevel::Info;
std::atomic<int> errorCount = 0;

std::mutex queueMutex;
std::vector<LogLine> queue;

void Print(const LogLine& line)
{
    const std::string origin = line.origin.empty() ? "" : " (in " + line.origin + ")";
    std::fputs(fmt::format("{}: {}{}\n", EnumName(line.level), line.message, origin).c_str(), stderr);
}

void Deliver(const LogLine& line)
{
    // A listener that logs would otherwise hear itself without end.
    static bool delivering = false;
    // Write has already printed such a nested line; it just does not reach the listeners.
    if (std::exchange(delivering, true))
        return;
    Written().Raise(line);
    delivering = false;
}

} // namespace

void Write(LogLine line)
{
    if (!Accepts(line.level))
        return;
    // Relies on the order of the levels: Exception comes after Error and so counts too.
    if (line.level >= LogLevel::Error)
        ++errorCount;
    Print(line);

    if (std::this_thread::get_id() == mainThread)
    {
        Deliver(line);
        return;
    }
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(line));
}

void SetLevel(LogLevel level)
{
    lowestLevel = level;
}

bool Accepts(LogLevel level)
{
    return level >= lowestLevel;
}

Event<const LogLine&>& Written()
{
    static Event<const LogLine&> written;
    return written;
}

void DeliverQueued()
{
    std::vector<LogLine> lines;
    {
        const std::scoped_lock lock(queueMutex);
        // Swapped out so that the lock is not held while listeners run, and writing threads need
        // not wait for them.
        lines.swap(queue);
    }
    for (const LogLine& line : lines)
        Deliver(line);
}

int ErrorCount()
{
    return errorCount;
}

} // namespace Engine::Log
