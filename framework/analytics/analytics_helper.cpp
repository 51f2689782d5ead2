/*
 * Reports a bought upgrade to analytics as gold spent inside the game, with the upgrade's name as
 * the item.
 */
#include "framework/analytics/analytics_helper.h"

#include "framework/analytics/analytics_sender.h"

namespace Quillet::Common
{

std::string_view AnalyticsHelper::NameOf(EUpgradeType type)
{
    switch (type)
    {
    // These texts go out in the event, so changing a spelling changes what analytics receives.
    case EUpgradeType::Worker_Capacity: return "Worker_Capacity";
    case EUpgradeType::Worker_Speed: return "Worker_Speed";
    case EUpgradeType::Worker_Employ: return "Worker_Employ";
    case EUpgradeType::Player_Capcarity: return "Player_Capcarity";
    case EUpgradeType::Player_Speed: return "Player_Speed";
    case EUpgradeType::Player_Price: return "Player_Price";
    }
    // Reached for a number outside the enum's values.
    return "Worker_Capacity";
}

void AnalyticsHelper::SendUpgradeEvent(EUpgradeType type, int price)
{
    Core::AnalyticsV2::AnalyticsSender::ResourceEvent().Sink(CURRENCY_GOLD, price, PLACEMENT_INGAME, NameOf(type));
}

} // namespace Quillet::Common
