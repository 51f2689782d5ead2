#pragma once

namespace Quillet::Sdk
{

/// The SDK of the ads shown when the game is opened. No such ad is shown at start; one is only loaded.
class AppOpenAds
{
public:
    virtual ~AppOpenAds() = default;

    virtual void LoadAd() = 0;
    virtual bool IsAdAvailable() const = 0;
};

} // namespace Quillet::Sdk
