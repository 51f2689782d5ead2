#pragma once

#include <string>

namespace Quillet::Core::AnalyticsV2
{

/// What one ad impression earned, as the mediation SDK tells it.
struct RevenuePaidInfo
{
    RevenuePaidInfo() = default;
    RevenuePaidInfo(std::string networkName, std::string adUnitId, std::string placement, std::string networkPlacement,
                    double revenue)
        : NetworkName(std::move(networkName)),
          AdUnitId(std::move(adUnitId)),
          Placement(std::move(placement)),
          NetworkPlacement(std::move(networkPlacement)),
          Revenue(revenue)
    {
    }

    // NOLINTBEGIN(readability-identifier-naming): the names that the back-ends read them by
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    /// In US dollars.
    double Revenue = 0;
    // NOLINTEND(readability-identifier-naming)

    bool operator==(const RevenuePaidInfo&) const = default;
};

} // namespace Quillet::Core::AnalyticsV2
