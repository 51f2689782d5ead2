#include "platform/services/stand_in_services.h"

namespace Platform
{

void StandInSocial::Init(std::function<void()> done)
{
    _isInitialized = true;
    if (done)
        done();
}

StandInAppAnalytics::~StandInAppAnalytics()
{
    for (std::thread& check : _checks)
        check.join();
}

void StandInAppAnalytics::LogCrash(std::string_view line)
{
    if (_crashLog.size() == kKeptLines)
        _crashLog.erase(_crashLog.begin());
    _crashLog.emplace_back(line);
}

void StandInAppAnalytics::CheckAndFixDependencies(std::function<void(int status)> done)
{
    _checks.emplace_back([done = std::move(done)] {
        if (done)
            done(kAvailable);
    });
}

Quillet::Sdk::Services StandInServices::Pointers()
{
    return {.attribution = &attribution,
            .social = &social,
            .appAnalytics = &appAnalytics,
            .gameAnalytics = &gameAnalytics,
            .ads = &ads,
            .appOpenAds = &appOpenAds,
            .notifications = &notifications};
}

} // namespace Platform
