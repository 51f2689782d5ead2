#pragma once

namespace Quillet::Ads
{

/// The ads of the opening of the game. The start loads one; none is shown.
class AppOpenAdManager
{
public:
    /// Starts loading one ad; without an SDK nothing loads.
    static void LoadAd();
    static bool IsAdAvailable();
};

} // namespace Quillet::Ads
