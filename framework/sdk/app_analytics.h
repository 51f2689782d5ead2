#pragma once

#include <functional>
#include <string_view>

namespace Quillet::Sdk
{

/// The app analytics service, as far as the start needs it: its crash-log channel and its dependency check.
class AppAnalytics
{
public:
    /// Status of a dependency check in which everything was available.
    static constexpr int kAvailable = 0;

    virtual ~AppAnalytics() = default;

    /// Adds a line to the log that goes with the next crash report.
    virtual void LogCrash(std::string_view line) = 0;
    /// Checks, and where it can fixes, what the service needs on the device. `done` may be called on another thread,
    /// and after the caller has gone: it must only touch what it owns.
    virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
};

} // namespace Quillet::Sdk
