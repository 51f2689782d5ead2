#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
class FieldList;
}

namespace Quillet::Core
{

/// The attribution service's tokens by the milestone's name ("settings/Quillet/AdjustEvents.json"), as the service
/// lists them for the designers. The handlers find their tokens in `AnalyticsV2::AdjustEventSettings` instead.
// NOLINTBEGIN(readability-identifier-naming): the milestones' names, as the service lists them
class AdjustEvents
{
public:
    static constexpr std::string_view kFolder = "settings";
    static constexpr std::string_view RESOURCE_PATH = "Quillet/AdjustEvents";

    /// Loaded on first use and kept for the run; without the asset (which is logged) every token is empty.
    static const AdjustEvents& singleton();

    std::string first_open;
    std::string level_1_start;
    std::string level_1_end;
    std::string level_2_start;
    std::string level_2_end;
    std::string level_3_start;
    std::string level_3_end;
    std::string level_4_end;
    std::string level_5_end;
    std::string level_6_end;
    std::string level_7_end;
    std::string level_8_end;
    std::string level_9_end;
    std::string level_10_end;
    std::string level_20_end;
    std::string level_30_end;
    std::string level_40_end;
    std::string level_50_end;
    std::string level_60_end;
    std::string level_70_end;
    std::string level_80_end;
    std::string level_90_end;
    std::string level_100_end;
    std::string ad_impression_1;
    std::string ad_impression_3;
    std::string ad_impression_5;
    std::string ad_impression_10;
    std::string ad_impression_20;
    std::string ad_impression_30;
    std::string ad_impression_40;
    std::string ad_impression_50;
    std::string ad_impression_60;
    std::string ad_impression_70;
    std::string ad_impression_80;
    std::string ad_impression_90;
    std::string ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;

    void Fields(Engine::FieldList& fields);
};
// NOLINTEND(readability-identifier-naming)

namespace AnalyticsV2::Util
{

/// The ad impression milestones' tokens by the number of impressions: 1, 3, 5, 10, then every 10 up to 100.
const std::map<int, std::string>& ImpressionTokenSet();

} // namespace AnalyticsV2::Util

} // namespace Quillet::Core
