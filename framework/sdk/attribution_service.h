#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Sdk
{

/// How the attribution service is started. The app secret is its id followed by four info parts.
struct AttributionConfig
{
    enum class Environment
    {
        Production,
        Sandbox,
    };

    enum class LogLevel
    {
        Info,
        Error,
    };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Error;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::optional<std::array<int64_t, 5>> appSecret;
};

/// The revenue of one ad impression.
struct AdRevenue
{
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

/// Tells where installs came from. Started once, and then lives for the whole run.
class AttributionService
{
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    /// An event that the service issued `token` for, with no further data.
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Quillet::Sdk
