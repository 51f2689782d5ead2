/*
 * Loads the table of named attribution tokens and derives from it a map from impression counts to
 * tokens. Both are made on first use and kept: asking for the map loads the table if needed, then
 * copies the tokens out of it. They are dropped together when the run state is reset, and a failed
 * load leaves a table whose tokens are empty.
 */
#include "framework/analytics/adjust_events.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <exception>
#include <optional>

namespace Quillet::Core
{

namespace
{

/// Read once a run, and copied so that it outlives the world it was read from.
std::optional<AdjustEvents> loaded;
std::optional<std::map<int, std::string>> impressionTokens;
// The map holds copies of the table's tokens, so both must go at once; a map left behind would go
// on giving the old tokens.
const Engine::RunState forgetEvents([] {
    loaded.reset();
    impressionTokens.reset();
});

AdjustEvents Load()
{
    try
    {
        if (const Engine::Asset<AdjustEvents> found =
                Engine::Resources::Find<AdjustEvents>(AdjustEvents::RESOURCE_PATH))
            return *found;
        // Reached when the search finds nothing; an asset that was found has already been returned
        // as a copy.
        Engine::Log::Error("[AdjustEvents] There is no {}: its tokens are empty.", AdjustEvents::RESOURCE_PATH);
    }
    catch (const std::exception& error)
    {
        // An exception while loading ends here, so callers get empty tokens instead of a failure.
        Engine::Log::Error("[AdjustEvents] {}: its tokens are empty.", error.what());
    }
    return AdjustEvents();
}

} // namespace

const AdjustEvents& AdjustEvents::singleton()
{
    // The result is stored even when the load failed, so the asset is searched for, and its
    // absence logged, once until the next reset.
    if (!loaded)
        loaded = Load();
    return *loaded;
}

void AdjustEvents::Fields(Engine::FieldList& fields)
{
    // Each quoted name must match the asset's entry; a new milestone needs a member and a line
    // here.
    fields("first_open", first_open);
    // Levels 1 to 3 have a start and an end token; from level 4 on there is an end token alone,
    // for each level up to 10 and then for every tenth up to 100.
    fields("level_1_start", level_1_start);
    fields("level_1_end", level_1_end);
    fields("level_2_start", level_2_start);
    fields("level_2_end", level_2_end);
    fields("level_3_start", level_3_start);
    fields("level_3_end", level_3_end);
    fields("level_4_end", level_4_end);
    fields("level_5_end", level_5_end);
    fields("level_6_end", level_6_end);
    fields("level_7_end", level_7_end);
    fields("level_8_end", level_8_end);
    fields("level_9_end", level_9_end);
    fields("level_10_end", level_10_end);
    fields("level_20_end", level_20_end);
    fields("level_30_end", level_30_end);
    fields("level_40_end", level_40_end);
    fields("level_50_end", level_50_end);
    fields("level_60_end", level_60_end);
    fields("level_70_end", level_70_end);
    fields("level_80_end", level_80_end);
    fields("level_90_end", level_90_end);
    fields("level_100_end", level_100_end);
    fields("ad_impression_1", ad_impression_1);
    fields("ad_impression_3", ad_impression_3);
    fields("ad_impression_5", ad_impression_5);
    fields("ad_impression_10", ad_impression_10);
    fields("ad_impression_20", ad_impression_20);
    fields("ad_impression_30", ad_impression_30);
    fields("ad_impression_40", ad_impression_40);
    fields("ad_impression_50", ad_impression_50);
    fields("ad_impression_60", ad_impression_60);
    fields("ad_impression_70", ad_impression_70);
    fields("ad_impression_80", ad_impression_80);
    fields("ad_impression_90", ad_impression_90);
    fields("ad_impression_100", ad_impression_100);
    fields("first_visit_shop", first_visit_shop);
    fields("first_shop_ad_reward", first_shop_ad_reward);
}

namespace AnalyticsV2::Util
{

const std::map<int, std::string>& ImpressionTokenSet()
{
    if (impressionTokens)
        return *impressionTokens;
    impressionTokens = [] {
        const AdjustEvents& events = AdjustEvents::singleton();
        // Counts between milestones have no key: 3 and 5 are found, 4 is not. The keys are there
        // even when the tokens are empty, so finding one does not mean there is a token to send.
        return std::map<int, std::string>{
            {1, events.ad_impression_1},     {3, events.ad_impression_3},   {5, events.ad_impression_5},
            {10, events.ad_impression_10},   {20, events.ad_impression_20}, {30, events.ad_impression_30},
            {40, events.ad_impression_40},   {50, events.ad_impression_50}, {60, events.ad_impression_60},
            {70, events.ad_impression_70},   {80, events.ad_impression_80}, {90, events.ad_impression_90},
            {100, events.ad_impression_100},
        };
    }();
    return *impressionTokens;
}

} // namespace AnalyticsV2::Util

} // namespace Quillet::Core
