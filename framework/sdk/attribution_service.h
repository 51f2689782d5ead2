#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

/// Tells where installs came from. Started once, and then lives for the whole run.
class AttributionService
{
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
};

} // namespace Quillet::Sdk
