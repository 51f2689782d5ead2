#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillet::Sdk
{

/// The app analytics service: named events with an ordered list of typed parameters, its crash-log channel and its
/// dependency check.
class AppAnalytics
{
public:
    /// Status of a dependency check in which everything was available.
    static constexpr int kAvailable = 0;
    /// The service's own name of its ad-impression event.
    static constexpr std::string_view kEventAdImpression = "ad_impression";

    struct Parameter
    {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };
    using Parameters = std::vector<Parameter>;

    virtual ~AppAnalytics() = default;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    /// Adds a line to the log that goes with the next crash report.
    virtual void LogCrash(std::string_view line) = 0;
    /// Checks, and where it can fixes, what the service needs on the device. `done` may be called on another thread,
    /// and after the caller has gone: it must only touch what it owns.
    virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
};

} // namespace Quillet::Sdk
