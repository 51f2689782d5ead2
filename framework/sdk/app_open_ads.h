#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quillet::Sdk
{

/// What a shown app-open ad tells, on the main thread.
struct AppOpenAdEvents
{
    std::function<void()> presented;
    std::function<void()> impressionRecorded;
    std::function<void()> dismissed;
    std::function<void(const std::string& message)> failedToPresent;
    /// The value in millionths of the currency.
    std::function<void(const std::string& currencyCode, int64_t valueMicros)> paid;
};

/// One loaded app-open ad.
class AppOpenAd
{
public:
    virtual ~AppOpenAd() = default;
    virtual void Show(AppOpenAdEvents events) = 0;
};

/// The SDK of the ads shown when the game is opened.
class AppOpenAds
{
public:
    /// An empty error with the ad, or an error without one.
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenAds() = default;

    /// Loads one ad for the unit, in portrait; `done` is called on the main thread.
    virtual void Load(const std::string& adUnitId, Loaded done) = 0;
};

} // namespace Quillet::Sdk
