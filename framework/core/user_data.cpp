/*
 * Turns the player's record into JSON and back, and loads and saves it through `FileSaveUtil`.
 * `VisitMembers` is the one list of members: `ToJson` writes along it, and `FromJson` reads along
 * it with the `Take` overload for each type. Loading that finds no readable record starts a new
 * one, after trying to move an unreadable file aside. If that move fails, a flag makes
 * `SaveToLocal` refuse for the rest of the run, so the old file stays as it is.
 */
#include "framework/core/user_data.h"

#include "engine/assets/data_node.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "framework/core/file_save_util.h"

#include <nlohmann/json.hpp>

namespace Quillet::Core
{
namespace
{

using Engine::Json;

/// Set when a profile that cannot be read could not be moved out of the way either: the run's record is then never
/// written over it, as a later start may read it after all.
bool isOldFileInTheWay = false;
// Without this reset, a later run in the same process would still refuse to save.
const Engine::RunState forgetOldFile([] { isOldFileInTheWay = false; });

/// Thrown for a member of the wrong type, which makes the whole record unreadable.
struct WrongType
{
};

// A missing member leaves `value` untouched, so the default from `UserData` stands; the other
// overloads do the same.
void Take(const Json& record, const char* name, int& value)
{
    const auto member = record.find(name);
    if (member == record.end())
        return;
    // A number with a fraction part, even 3.0, counts as the wrong type.
    if (!member->is_number_integer())
        throw WrongType();
    const int64_t number = member->get<int64_t>();
    // Checked in 64 bits before narrowing: 3000000000 makes the record unreadable instead of
    // wrapping to a negative number.
    if (number < INT32_MIN || number > INT32_MAX)
        throw WrongType();
    value = static_cast<int>(number);
}

void Take(const Json& record, const char* name, bool& value)
{
    const auto member = record.find(name);
    if (member == record.end())
        return;
    if (!member->is_boolean())
        throw WrongType();
    value = member->get<bool>();
}

void Take(const Json& record, const char* name, std::string& value)
{
    const auto member = record.find(name);
    if (member == record.end())
        return;
    if (!member->is_string())
        throw WrongType();
    value = member->get<std::string>();
}

template <class T>
void Take(const Json& record, const char* name, std::vector<T>& values)
{
    const auto member = record.find(name);
    if (member == record.end())
        return;
    if (!member->is_array())
        throw WrongType();
    // Collected apart, so `values` is replaced only after each element has passed its check.
    std::vector<T> taken;
    for (const Json& element : *member)
    {
        // Wrapping the element in a small object lets the scalar overloads check it, so arrays
        // follow the same type rules.
        T item{};
        Take(Json::object({{"item", element}}), "item", item);
        taken.push_back(item);
    }
    values = std::move(taken);
}

/// Lists every member once, in the stored order, for reading and for writing alike.
template <class Record, class Visit>
void VisitMembers(Record& data, Visit&& visit)
{
    // These names are the keys in the file. A renamed key is not found in files already stored,
    // and its member falls back to the default.
    visit("score", data.score);
    visit("last_ranking", data.last_ranking);
    visit("fb_id", data.fb_id);
    visit("color", data.color);
    visit("skin", data.skin);
    visit("item", data.item);
    visit("coin", data.coin);
    visit("key", data.key);
    visit("stage", data.stage);
    visit("adimpressionCount", data.adimpressionCount);
    visit("rvimpressionCount", data.rvimpressionCount);
    visit("isimpressionCount", data.isimpressionCount);
    visit("nick_name", data.nick_name);
    visit("country", data.country);
    visit("createTime", data.createTime);
    visit("updateTime", data.updateTime);
    visit("banner_total_cnt", data.banner_total_cnt);
    visit("banner_daily_cnt", data.banner_daily_cnt);
    visit("banner_daily_time", data.banner_daily_time);
    visit("skin_piece_cnt", data.skin_piece_cnt);
    visit("skin_unlock", data.skin_unlock);
    visit("skin_find", data.skin_find);
    visit("is_country_unlocked", data.is_country_unlocked);
    visit("is_reward_shown", data.is_reward_shown);
    visit("roundCoin", data.roundCoin);
}

UserData NewRecord()
{
    UserData data;
    data.createTime = FormatUsDateTime(Engine::Time::Local());
    return data;
}

} // namespace

std::string FormatUsDateTime(Engine::LocalTime time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    const int hour = static_cast<int>(clock.hours().count());
    // The hour runs from 1 to 12: 0 gives 11 % 12 + 1 = 12 AM, 12 gives 23 % 12 + 1 = 12 PM, and
    // 14 gives 25 % 12 + 1 = 2 PM.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), (hour + 11) % 12 + 1,
                       clock.minutes().count(), clock.seconds().count(), hour < 12 ? "AM" : "PM");
}

std::string UserData::ToJson() const
{
    Json record = Json::object();
    VisitMembers(*this, [&](const char* name, const auto& value) { record[name] = value; });
    // Compact, with text beyond ASCII left unescaped. Bytes that are not valid UTF-8 are replaced;
    // the default handler would throw and the save would be lost.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJson(std::string_view json)
{
    // With exceptions turned off, broken text gives a discarded value, which the object check
    // below turns away too.
    const Json record = Json::parse(json, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    UserData data;
    try
    {
        VisitMembers(data, [&](const char* name, auto& value) { Take(record, name, value); });
    }
    catch (const WrongType&)
    {
        return std::nullopt;
    }
    // An empty array in the file would leave no valid banner id, since banner arrays never grow on
    // use.
    if (data.banner_total_cnt.empty())
    {
        data.banner_total_cnt.assign(BANNER_ID_MAX + 1, 0);
        data.banner_daily_cnt.assign(BANNER_ID_MAX + 1, 0);
        data.banner_daily_time.assign(BANNER_ID_MAX + 1, 0);
    }
    // The daily counts are read by the totals' ids.
    data.banner_daily_cnt.resize(data.banner_total_cnt.size());
    // With 5 totals and 11 daily entries, the last 6 daily entries are dropped; missing ones are
    // filled with 0.
    data.banner_daily_time.resize(data.banner_total_cnt.size());
    return data;
}

UserData UserData::LoadFromLocal()
{
    const std::string stored = FileSaveUtil::Load(kFileName, true, true);
    if (std::optional<UserData> data = stored.empty() ? std::nullopt : FromJson(stored))
        return std::move(*data);
    // An empty file holds nothing to keep; any other that cannot be read is kept for a person to look at.
    if (FileSaveUtil::HoldsSomething(kFileName, true))
    {
        // Must happen before the new record is saved below, which would otherwise overwrite the
        // unreadable file.
        if (const std::optional<std::string> aside = FileSaveUtil::SetAside(kFileName, true))
            Engine::Log::Error("The player's profile cannot be read, and is kept as {}; a new one takes its place",
                               *aside);
        else
        {
            Engine::Log::Error("The player's profile cannot be read nor moved aside; a new one lasts for this run");
            isOldFileInTheWay = true;
        }
    }
    UserData data = NewRecord();
    data.SaveToLocal();
    return data;
}

bool UserData::SaveToLocal()
{
    // `User::Save` sees this as a failed write, so the profile stays dirty.
    if (isOldFileInTheWay)
        return false;
    // Stamped before `ToJson` runs, so the file carries the time of this save.
    updateTime = FormatUsDateTime(Engine::Time::Local());
    return FileSaveUtil::Save(kFileName, ToJson(), true, true);
}

} // namespace Quillet::Core
