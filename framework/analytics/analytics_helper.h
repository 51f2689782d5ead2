#pragma once

#include <string_view>

namespace Quillet::Common
{

/// The game's reports that are more than one event's worth of knowledge.
class AnalyticsHelper
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the names are sent as they stand
    static constexpr std::string_view CURRENCY_GOLD = "gold";
    static constexpr std::string_view PLACEMENT_INGAME = "upgrade";
    // NOLINTEND(readability-identifier-naming)

    /// The names are sent as item ids and may not change.
    enum class EUpgradeType
    {
        Worker_Capacity = 0,
        Worker_Speed = 1,
        Worker_Employ = 2,
        Player_Capcarity = 3,
        Player_Speed = 4,
        Player_Price = 5,
    };

    static std::string_view NameOf(EUpgradeType type);
    /// An upgrade bought with the game's money, `price` in bills: spent gold.
    static void SendUpgradeEvent(EUpgradeType type, int price);
};

} // namespace Quillet::Common
