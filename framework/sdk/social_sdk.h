#pragma once

#include <functional>

namespace Quillet::Sdk
{

/// The social network's SDK, which hears when the game is opened.
class SocialSdk
{
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `done` is called on the main thread once the SDK is up.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace Quillet::Sdk
