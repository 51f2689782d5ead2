#pragma once

namespace Quillet::Sdk
{

/// The ad mediation SDK, as far as the start needs it. It calls back on the main thread.
class AdMediation
{
public:
    virtual ~AdMediation() = default;

    /// Starts the SDK and the loading of the first ads.
    virtual void Init() = 0;
    virtual bool IsInterstitialReady() const = 0;
};

} // namespace Quillet::Sdk
