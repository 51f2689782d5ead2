#pragma once

#include "engine/device/wall_clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Core
{

/// The framework's own profile of the player, as it is stored: one compact JSON object, its members in this order.
struct UserData
{
    // The names are those that the rest of the framework knows them by.
    static constexpr int SKIN_ID_MAX = 100;  // NOLINT(readability-identifier-naming)
    static constexpr int BANNER_ID_MAX = 10; // NOLINT(readability-identifier-naming)
    /// "UserData", which the file's name encodes.
    static constexpr std::string_view kFileName = "UserData";

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    /// The day of the month that each daily count belongs to.
    std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    int roundCoin = 0;

    /// The stored record, or a new one that is stored at once when there is none or it cannot be read.
    static UserData LoadFromLocal();
    /// Stamps `updateTime` and writes the file; false when it could not be written.
    bool SaveToLocal();

    std::string ToJson() const;
    /// Empty for a text that is no JSON object, or whose members have the wrong types. Missing members keep the
    /// new record's values.
    static std::optional<UserData> FromJson(std::string_view json);
};

/// As "en-US" writes a date and time: 12/18/2026 2:05:03 PM.
std::string FormatUsDateTime(Engine::LocalTime time);

} // namespace Quillet::Core
