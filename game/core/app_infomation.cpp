/*
 * Registers the singleton and sets the country to USA, index 0.
 */
#include "game/core/app_infomation.h"

#include "game/core/singletons.h"

void AppInfomation::Awake()
{
    Singletons::appInfomation = Instance();
    countryCode = CountryCode::USA;
    countryIndex = 0;
}
