#pragma once

#include "game/core/singleton.h"

enum class CountryCode
{
    USA = 0,
    Korea = 1,
    China = 2,
    Japan = 3,
    Indonesia = 4,
    ETC = 5,
};

/// The device's country, which nothing reads yet.
class AppInfomation : public Singleton<AppInfomation>
{
public:
    CountryCode countryCode = CountryCode::USA;
    int countryIndex = 0;

protected:
    void Awake() override;
};
