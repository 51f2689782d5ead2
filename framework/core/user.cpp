/*
 * Keeps the player's record in memory for one run and hands it out through static accessors. Those
 * of stored values go through `Data()`, which loads the record on first use, so no call has to
 * come before them. Setters change the memory and mark the profile dirty; after the load, only
 * `Save` writes the file. The last lost coins and the last ad time sit beside the record: they are
 * not written and do not make it dirty.
 */
#include "framework/core/user.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "framework/core/user_data.h"

#include <optional>

namespace Quillet::Core
{
namespace
{

struct Profile
{
    // Empty until the first load, which is how `Data()` knows that it still has to read the file.
    std::optional<UserData> data;
    bool dirty = false;
    int lastLoseCoin = 0;
    std::optional<Engine::LocalTime> lastAdTime;
};

Profile ownProfile;
// The next run loads the record from its file again.
const Engine::RunState forgetProfile([] { ownProfile = {}; });

Profile& Own()
{
    return ownProfile;
}

/// Loads the record on first use, so that nothing reads a profile that is not there.
UserData& Data()
{
    Profile& profile = Own();
    // Filled only while unset, so an ad time given before the first load is kept.
    if (!profile.lastAdTime)
        profile.lastAdTime = Engine::Time::Local();
    return profile.data ? *profile.data : profile.data.emplace(UserData::LoadFromLocal());
}

// Marks the profile dirty even when the value stays the same. The skin flags cannot go through
// here: `std::vector<bool>` hands out proxies, which do not bind to `T&`.
template <class T>
void Store(T& member, T value)
{
    member = std::move(value);
    Own().dirty = true;
}

/// The place of an id in one of the arrays, grown up to it; empty for a negative id.
template <class T>
std::optional<size_t> Grown(std::vector<T>& values, int id)
{
    if (id < 0)
        return std::nullopt;
    const auto at = static_cast<size_t>(id);
    // With 101 elements, id 120 grows the array to 121, and the new places hold 0 or false.
    // Growing does not mark the profile dirty; the callers do that with their change.
    if (at >= values.size())
        values.resize(at + 1);
    return at;
}

template <class T>
T ValueAt(const std::vector<T>& values, int id)
{
    return id >= 0 && static_cast<size_t>(id) < values.size() ? T(values[static_cast<size_t>(id)]) : T();
}

// The day of the month, 1 to 31. The 0 in a new record therefore matches no day, and a banner's
// first use stamps the current one.
int Today()
{
    const auto day = std::chrono::floor<std::chrono::days>(Engine::Time::Local());
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).day()));
}

// Looks at the totals alone. `UserData::FromJson` gives both daily arrays the same length, so an
// id that passes is valid in all three.
bool IsBannerId(int id)
{
    return id >= 0 && static_cast<size_t>(id) < Data().banner_total_cnt.size();
}

/// Starts the daily count of a banner again when its day has passed. True when it did.
bool RollDay(int id)
{
    UserData& data = Data();
    const auto at = static_cast<size_t>(id);
    if (data.banner_daily_time[at] == Today())
        return false;
    // A count of 3 stamped with day 5 becomes 0 with day 6 when it is touched on the 6th. Marking
    // the profile dirty is left to the caller.
    data.banner_daily_cnt[at] = 0;
    data.banner_daily_time[at] = Today();
    return true;
}

} // namespace

void User::Init()
{
    Data();
}

// Also true once another accessor has loaded the record, without `Init`.
bool User::IsInitialize()
{
    return Own().data.has_value();
}

void User::Save()
{
    // The flag is tested first, so saving an untouched profile neither loads nor writes anything.
    if (Own().dirty && Data().SaveToLocal())
        Own().dirty = false;
}

bool User::IsDirty()
{
    return Own().dirty;
}

int User::Score()
{
    return Data().score;
}
void User::SetScore(int value)
{
    Store(Data().score, value);
}
int User::LastRanking()
{
    return Data().last_ranking;
}
void User::SetLastRanking(int value)
{
    Store(Data().last_ranking, value);
}
const std::string& User::FIREBASE_UID()
{
    return Data().fb_id;
}
void User::SetFIREBASE_UID(std::string value)
{
    Store(Data().fb_id, std::move(value));
}
int User::Color()
{
    return Data().color;
}
void User::SetColor(int value)
{
    Store(Data().color, value);
}
int User::Skin()
{
    return Data().skin;
}
void User::SetSkin(int value)
{
    Store(Data().skin, value);
}
int User::Item()
{
    return Data().item;
}
void User::SetItem(int value)
{
    Store(Data().item, value);
}
int User::Stage()
{
    return Data().stage;
}
void User::SetStage(int value)
{
    Store(Data().stage, value);
}
int User::AdImpressionCount()
{
    return Data().adimpressionCount;
}
void User::SetAdImpressionCount(int value)
{
    Store(Data().adimpressionCount, value);
}
int User::RvImpressionCount()
{
    return Data().rvimpressionCount;
}
void User::SetRvImpressionCount(int value)
{
    Store(Data().rvimpressionCount, value);
}
int User::IsImpressionCount()
{
    return Data().isimpressionCount;
}
void User::SetIsImpressionCount(int value)
{
    Store(Data().isimpressionCount, value);
}
const std::string& User::NickName()
{
    return Data().nick_name;
}
void User::SetNickName(std::string value)
{
    Store(Data().nick_name, std::move(value));
}
const std::string& User::Country()
{
    return Data().country;
}
void User::SetCountry(std::string value)
{
    Store(Data().country, std::move(value));
}
bool User::IsCountryUnlocked()
{
    return Data().is_country_unlocked;
}
void User::SetIsCountryUnlocked(bool value)
{
    Store(Data().is_country_unlocked, value);
}
bool User::IsRewardShown()
{
    return Data().is_reward_shown;
}
void User::SetIsRewardShown(bool value)
{
    Store(Data().is_reward_shown, value);
}

int User::Coin()
{
    return Data().coin;
}

void User::SetCoin(int value)
{
    // Stored before the event is raised, so a listener that reads `Coin()` sees the new amount.
    // Setting -5 stores and raises 0; setting the present amount raises the event as well.
    Store(Data().coin, std::max(value, 0));
    OnChangedCoinEvent().Raise(Data().coin);
}

int User::RoundCoin()
{
    return Data().roundCoin;
}
void User::SetRoundCoin(int value)
{
    Store(Data().roundCoin, std::max(value, 0));
}
int User::Key()
{
    return Data().key;
}
void User::SetKey(int value)
{
    Store(Data().key, std::max(value, 0));
}

Engine::Event<int>& User::OnChangedCoinEvent()
{
    // Built on first call, so it can be used during static initialization. It is not part of the
    // profile, and resetting that leaves it alone.
    static Engine::Event<int> changed;
    return changed;
}

int User::LastLoseCoin()
{
    return Own().lastLoseCoin;
}
void User::SetLastLoseCoin(int value)
{
    Own().lastLoseCoin = value;
}
Engine::LocalTime User::LastAdTime()
{
    // Does not load the record: before the first load, with no time set, this is the default
    // `LocalTime`.
    return Own().lastAdTime.value_or(Engine::LocalTime());
}
void User::SetLastAdTime(Engine::LocalTime time)
{
    Own().lastAdTime = time;
}

int User::GetSkinCnt(int id)
{
    return ValueAt(Data().skin_piece_cnt, id);
}
bool User::IsSkinFound(int id)
{
    return ValueAt(Data().skin_find, id);
}
bool User::IsSkinUnlocked(int id)
{
    return ValueAt(Data().skin_unlock, id);
}

void User::IncreaseSkinCnt(int id, int val)
{
    if (const auto at = Grown(Data().skin_piece_cnt, id))
        Store(Data().skin_piece_cnt[*at], Data().skin_piece_cnt[*at] + val);
}

void User::SetSkinFound(int id, bool found)
{
    if (const auto at = Grown(Data().skin_find, id))
    {
        Data().skin_find[*at] = found;
        Own().dirty = true;
    }
}

void User::SetSkinUnlocked(int id, bool unlocked)
{
    if (const auto at = Grown(Data().skin_unlock, id))
    {
        Data().skin_unlock[*at] = unlocked;
        Own().dirty = true;
    }
}

void User::SetSkinUnlockedAll()
{
    // Covers the ids the array holds now; one beyond its end still reads as locked.
    Data().skin_unlock.assign(Data().skin_unlock.size(), true);
    Own().dirty = true;
}

int User::GetBannerCount(int id)
{
    return ValueAt(Data().banner_total_cnt, id);
}

int User::GetDailyBannerCount(int id)
{
    if (!IsBannerId(id))
        return 0;
    // Even a read can change the record here, when the day has passed.
    if (RollDay(id))
        Own().dirty = true;
    return Data().banner_daily_cnt[static_cast<size_t>(id)];
}

void User::IncreaseBannerCount(int id)
{
    if (!IsBannerId(id))
        return;
    const auto at = static_cast<size_t>(id);
    ++Data().banner_total_cnt[at];
    // Must come before the daily increment, or a new day would wipe the impression just counted.
    // The result is not needed, as the profile becomes dirty either way.
    RollDay(id);
    ++Data().banner_daily_cnt[at];
    Own().dirty = true;
}

} // namespace Quillet::Core
