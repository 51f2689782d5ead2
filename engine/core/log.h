#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <string>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Exception,
};

struct LogLine
{
    LogLevel level = LogLevel::Info;
    std::string message;
    /// The object in whose step an exception was caught.
    std::string origin;
};

} // namespace Engine

/// The log, written to standard error. Any thread may write to it.
namespace Engine::Log
{

void Write(LogLine line);

/// Lines below `level` are dropped before they are formatted.
void SetLevel(LogLevel level);
bool Accepts(LogLevel level);

/// Raised on the main thread for every accepted line, but for those that a listener writes itself.
Event<const LogLine&>& Written();

/// Hands the listeners the lines that other threads wrote since the last call.
void DeliverQueued();

/// The errors and exceptions of this process so far.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    if (Accepts(LogLevel::Info))
        Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    if (Accepts(LogLevel::Warning))
        Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

} // namespace Engine::Log
