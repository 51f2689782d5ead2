#pragma once

#include "engine/core/list.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class FieldList;
}

namespace Quillet::Core::AnalyticsV2
{

/// The attribution service's event tokens by milestone, as the designers enter them
/// ("settings/Quillet/AdjustEventSettings.json").
class AdjustEventSettings
{
public:
    static constexpr std::string_view kFolder = "settings";
    // NOLINTNEXTLINE(readability-identifier-naming): the name that the designers know it by
    static constexpr std::string_view RESOURCE_PATH = "Quillet/AdjustEventSettings";

    enum class EFirstOpenStyle
    {
        Unknown = 0,
        App = 1,
        Shop = 2,
        Shop_RewardedVideo = 3,
    };

    enum class ESpecificValueStyle
    {
        Unknown = 0,
        Level = 10,
        AdImpression_All = 20,
        AdImpression_Interstitial = 21,
        AdImpression_RewardedVideo = 22,
        AdImpression_Banner = 23,
    };

    enum class ESpecificActionStyle
    {
        Unknown = 0,
        Start = 1,
        End = 2,
        Allways = 3,
    };

    struct FirstOpenEventInfo
    {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;

        void Fields(Engine::FieldList& fields);
    };

    struct SpecificValueEventInfo
    {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;

        void Fields(Engine::FieldList& fields);
    };

    /// Loaded and looked through on first use, then kept for the run. Without the asset (which is logged, once) it
    /// has no tokens.
    static const AdjustEventSettings& Instance();
    /// Forgets the loaded asset, for a new world.
    static void Reset();

    /// Builds the lookups, once; a later entry for the same milestone replaces an earlier one.
    void Init();
    /// `token` is empty unless there is an entry, whose token may still be empty.
    bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const;
    bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value,
                                  std::string& token) const;
    /// The text that a milestone is looked up by, "21_3_5" for the fifth interstitial.
    static std::string KeyOf(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);
    static int GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);

    void Fields(Engine::FieldList& fields);

private:
    Engine::List<FirstOpenEventInfo> _firstOpenEventInfos;
    Engine::List<SpecificValueEventInfo> _specificValueEventInfos;
    std::optional<std::map<EFirstOpenStyle, FirstOpenEventInfo>> _firstOpenEventInfoSet;
    // Keyed by the text itself, so that two milestones never share an entry.
    std::optional<std::map<std::string, SpecificValueEventInfo, std::less<>>> _specificValueEventInfoSet;
};

} // namespace Quillet::Core::AnalyticsV2
