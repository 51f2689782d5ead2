#pragma once

namespace Quillet::Sdk
{

class AdMediation;
class AppAnalytics;
class AppOpenAds;
class AttributionService;
class GameAnalytics;
class LocalNotifications;
class SocialSdk;
class StoreReview;

/// The outside services that the framework talks to, as the installation hands them in. A missing one counts as a
/// service that is not there: calls to it are skipped, and what waits for it goes on.
struct Services
{
    AttributionService* attribution = nullptr;
    SocialSdk* social = nullptr;
    AppAnalytics* appAnalytics = nullptr;
    GameAnalytics* gameAnalytics = nullptr;
    AdMediation* ads = nullptr;
    AppOpenAds* appOpenAds = nullptr;
    LocalNotifications* notifications = nullptr;
    StoreReview* review = nullptr;

    /// The services must outlive their use; installing an empty set takes them away again.
    static void Install(const Services& services);
    static const Services& Current();
};

} // namespace Quillet::Sdk
