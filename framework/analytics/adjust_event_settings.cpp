/*
 * Turns the designers' lists of milestones into lookups from a milestone to its event token. The
 * first call of `Instance` copies the asset, falls back to empty settings if that fails, and
 * builds the lookups before handing the object out. Queries then search those lookups and do not
 * touch the lists, so a change to a list after `Init` is not seen.
 */
#include "framework/analytics/adjust_event_settings.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <fmt/format.h>

#include <exception>
#include <functional>

namespace Quillet::Core::AnalyticsV2
{
namespace
{

std::optional<AdjustEventSettings> instance;
const Engine::RunState forgetSettings([] { instance.reset(); });

} // namespace

void AdjustEventSettings::FirstOpenEventInfo::Fields(Engine::FieldList& fields)
{
    // The quoted names tie the members to the asset's entries, so they must stay as the asset
    // spells them even if a member is renamed.
    fields("FirstOpenStyleEnum", FirstOpenStyleEnum);
    fields("EventToken", EventToken);
}

void AdjustEventSettings::SpecificValueEventInfo::Fields(Engine::FieldList& fields)
{
    fields("ValueStyleEnum", ValueStyleEnum);
    fields("ActionStyleEnum", ActionStyleEnum);
    fields("Value", Value);
    fields("EventToken", EventToken);
}

void AdjustEventSettings::Fields(Engine::FieldList& fields)
{
    fields("_firstOpenEventInfos", _firstOpenEventInfos);
    fields("_specificValueEventInfos", _specificValueEventInfos);
}

const AdjustEventSettings& AdjustEventSettings::Instance()
{
    if (instance)
        return *instance;
    try
    {
        if (const Engine::Asset<AdjustEventSettings> loaded =
                Engine::Resources::Find<AdjustEventSettings>(RESOURCE_PATH))
            instance = *loaded;
        else
            Engine::Log::Error("[AnalyticsV2.AdjustEventSettings] There is no {}: no attribution event is sent.",
                               RESOURCE_PATH);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[AnalyticsV2.AdjustEventSettings] {}: no attribution event is sent.", error.what());
    }
    // Reached after a missing asset or an exception alike. Storing empty settings makes the next
    // call return at the top, so the load is not repeated and the error is not logged again.
    if (!instance)
        instance.emplace();
    instance->Init();
    return *instance;
}

void AdjustEventSettings::Reset()
{
    // References got from `Instance` earlier are dangling after this; callers must ask for it
    // again.
    instance.reset();
}

void AdjustEventSettings::Init()
{
    // An optional tells "not built yet" from "built but empty", so settings without entries are
    // not gone through again.
    if (!_firstOpenEventInfoSet)
    {
        _firstOpenEventInfoSet.emplace();
        for (const FirstOpenEventInfo& info : _firstOpenEventInfos)
            if (info.FirstOpenStyleEnum != EFirstOpenStyle::Unknown)
                (*_firstOpenEventInfoSet)[info.FirstOpenStyleEnum] = info;
    }
    if (!_specificValueEventInfoSet)
    {
        _specificValueEventInfoSet.emplace();
        // An entry needs both styles set; one left at Unknown is passed over.
        for (const SpecificValueEventInfo& info : _specificValueEventInfos)
            if (info.ValueStyleEnum != ESpecificValueStyle::Unknown &&
                info.ActionStyleEnum != ESpecificActionStyle::Unknown)
                (*_specificValueEventInfoSet)[KeyOf(info.ValueStyleEnum, info.ActionStyleEnum, info.Value)] = info;
    }
}

bool AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const
{
    // Cleared first, so a caller that reuses its string never sees the token of an earlier query.
    token.clear();
    if (!_firstOpenEventInfoSet)
        return false;
    const auto found = _firstOpenEventInfoSet->find(style);
    if (found == _firstOpenEventInfoSet->end())
        return false;
    token = found->second.EventToken;
    return true;
}

bool AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                   int value, std::string& token) const
{
    token.clear();
    if (!_specificValueEventInfoSet)
        return false;
    const auto found = _specificValueEventInfoSet->find(KeyOf(valueStyle, actionStyle, value));
    if (found == _specificValueEventInfoSet->end())
        return false;
    token = found->second.EventToken;
    return true;
}

std::string AdjustEventSettings::KeyOf(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value)
{
    // Level 3's start gives "10_1_3". The separators keep neighbouring numbers apart: action 1
    // with value 12 and action 11 with value 2 would otherwise read the same.
    return fmt::format("{}_{}_{}", static_cast<int>(valueStyle), static_cast<int>(actionStyle), value);
}

int AdjustEventSettings::GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value)
{
    // Narrowed to int, so different milestones may share a hash; the lookup uses the full text
    // instead.
    return static_cast<int>(std::hash<std::string>()(KeyOf(valueStyle, actionStyle, value)));
}

} // namespace Quillet::Core::AnalyticsV2
