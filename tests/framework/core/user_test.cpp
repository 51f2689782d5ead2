/*
 * Runs the player's record against a file store held in memory, from the first start through
 * saving, damage and repair. The fixture hands its store to the world, so a test can put a file in
 * place, call User or UserData, and then decode the raw file to see what was really written. The
 * store outlives a Restart(), which lets a test follow one profile over two starts. The clock and
 * the store's failure switches must be set before the call that is to meet them.
 */
#include "engine/device/file_store.h"
#include "engine/device/files.h"
#include "framework/core/extension_method.h"
#include "framework/core/file_save_util.h"
#include "framework/core/user.h"
#include "framework/core/user_data.h"
#include "tests/support/world_test.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Quillet::Core;
using namespace std::chrono_literals;

namespace
{

// The tests look the file up under this literal and never compute it, so a change in how the name
// is encoded makes the at() in Stored() throw.
constexpr std::string_view kProfileFile = "VQBzAGUAcgBEAGEAdABhAA==";

/// Files in memory that count the writes and can be told to fail them.
class CountingStore final : public FileStore
{
public:
    bool Exists(const std::filesystem::path& name) const override { return files.contains(name); }
    std::string Read(const std::filesystem::path& name) const override
    {
        if (name == unreadable)
            throw std::runtime_error("input/output error");
        // Throws for a name that is not there, so a read that skips Exists() shows up as a failure
        // and not as empty content.
        return files.at(name);
    }
    void Write(const std::filesystem::path& name, std::string_view content) override
    {
        // Counted before the failure below, so an attempt on a full device counts as well. The old
        // content stays, as the throw comes before the assignment.
        ++writes;
        if (isFull)
            throw std::runtime_error("no space left on the device");
        files[name] = content;
    }
    void Delete(const std::filesystem::path& name) override { files.erase(name); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        // Renaming onto an existing name is refused rather than replacing it, so the code under
        // test has to find a free name for a second damaged file.
        if (refusesRenames || files.contains(to))
            throw std::runtime_error("cannot rename " + from.string());
        // The right side is evaluated first, so a missing `from` throws before an entry for `to`
        // is made.
        files[to] = files.at(from);
        files.erase(from);
    }

    std::map<std::filesystem::path, std::string> files;
    int writes = 0;
    bool isFull = false;
    bool refusesRenames = false;
    /// A file whose reading fails as a worn-out disk does.
    std::filesystem::path unreadable;
};

class UserTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.fileStore = &store; }

    /// The profile as it lies on the disk, decoded by hand.
    nlohmann::ordered_json Stored() const
    {
        // Undoes the layers from the outside in: Base64, then UTF-16LE, then JSON. The ordered
        // type keeps the members in file order, which the first test compares.
        return nlohmann::ordered_json::parse(
            ExtensionMethod::Utf16LeToUtf8(ExtensionMethod::FromBase64(store.files.at(kProfileFile))));
    }

    CountingStore store;
};

TEST_F(UserTest, AFirstStartWritesANewRecordUnderTheEncodedName)
{
    // The clock is set before the restart so that the new world stamps the record with it:
    // 14:05:03 has to come out as 2:05:03 PM.
    clock = ManualClock(LocalTime(std::chrono::local_days(2026y / 12 / 18) + 14h + 5min + 3s));
    Restart();
    User::Init();
    ASSERT_EQ(store.writes, 1);
    const nlohmann::ordered_json record = Stored();

    std::vector<std::string> names;
    for (const auto& [name, value] : record.items())
        names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("score", "last_ranking", "fb_id", "color", "skin", "item", "coin", "key",
                                            "stage", "adimpressionCount", "rvimpressionCount", "isimpressionCount",
                                            "nick_name", "country", "createTime", "updateTime", "banner_total_cnt",
                                            "banner_daily_cnt", "banner_daily_time", "skin_piece_cnt", "skin_unlock",
                                            "skin_find", "is_country_unlocked", "is_reward_shown", "roundCoin"));
    EXPECT_EQ(record["stage"], 1);
    EXPECT_EQ(record["country"], "US");
    EXPECT_EQ(record["color"], -1);
    EXPECT_EQ(record["createTime"], "12/18/2026 2:05:03 PM");
    // Eleven entries serve the banner ids 0 to 10, and 101 the skin ids 0 to 100.
    EXPECT_EQ(record["banner_daily_time"].size(), 11);
    EXPECT_EQ(record["skin_find"].size(), 101);
    EXPECT_FALSE(User::IsDirty());
}

TEST_F(UserTest, TimesAreWrittenAsEnglishOfTheUnitedStatesWrites)
{
    const auto day = std::chrono::local_days(2027y / 3 / 1);
    // The edges of the 12-hour clock: midnight is 12 AM and half past noon is 12:30 PM.
    // Milliseconds are cut off, not rounded, so 23:59:59.999 stays on the same day. Month, day and
    // hour take no leading zero, while minutes and seconds do.
    const std::pair<LocalTime, std::string> cases[] = {
        {LocalTime(day), "3/1/2027 12:00:00 AM"},
        {LocalTime(day + 12h + 30min), "3/1/2027 12:30:00 PM"},
        {LocalTime(day + 23h + 59min + 59s + 999ms), "3/1/2027 11:59:59 PM"},
        {LocalTime(std::chrono::local_days(2026y / 12 / 18) + 9h + 7min), "12/18/2026 9:07:00 AM"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatUsDateTime(time), text);
}

TEST_F(UserTest, AProfileThatCannotBeReadIsKeptAsideAndLoggedAndGivesANewRecord)
{
    const std::string profile(kProfileFile);
    struct Case
    {
        std::string content;
        bool isUnreadable = false;
        /// The file's own failure comes first.
        int errors = 1;
    };
    // Each case fails at another step: the decoding, a JSON text cut short, a root that is no
    // object, a string for a number, a number among booleans, a value above the 2147483647 of a
    // 32-bit integer, and the read itself. The first and the last log an error of their own before
    // the profile's, hence two.
    const Case cases[] = {
        {"not Base64 at all!", false, 2},
        {ExtensionMethod::EncodeToBase64("{\"stage\": 4")},
        {ExtensionMethod::EncodeToBase64("[1, 2]")},
        {ExtensionMethod::EncodeToBase64(R"({"stage": "four"})")},
        {ExtensionMethod::EncodeToBase64(R"({"skin_unlock": [true, 3]})")},
        {ExtensionMethod::EncodeToBase64(R"({"coin": 99999999999})")},
        {ExtensionMethod::EncodeToBase64(R"({"stage": 4})"), true, 2},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.content);
        // Replacing the whole map also drops the last round's ".damaged" file, so each round finds
        // that name free.
        store.files = {{profile, each.content}};
        store.unreadable = each.isUnreadable ? profile : "";
        const UserData data = UserData::LoadFromLocal();
        EXPECT_EQ(data.stage, 1);
        EXPECT_EQ(data.skin_unlock.size(), 101);
        store.unreadable.clear();
        // Loading alone has already written the new record; no Save() is called here.
        EXPECT_EQ(Stored()["stage"], 1);
        EXPECT_EQ(store.files.at(profile + ".damaged"), each.content) << "the old file is kept whole";
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), each.errors);
        EXPECT_THAT(errors.back(), testing::HasSubstr("cannot be read, and is kept as " + profile + ".damaged"));
    }

    // A second damaged file takes a name of its own, and an empty one holds nothing to keep.
    store.files[profile] = "not Base64 at all!";
    // The last round's ".damaged" file is still in the map, so that name is taken and the number 2
    // is added.
    UserData::LoadFromLocal();
    EXPECT_EQ(store.files.at(profile + ".damaged.2"), "not Base64 at all!");
    TakeErrors();
    store.files = {{profile, ""}};
    UserData::LoadFromLocal();
    EXPECT_EQ(Stored()["stage"], 1);
    // Just the new profile is there: the empty file was replaced without a copy set aside.
    EXPECT_EQ(store.files.size(), 1u);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(UserTest, AProfileThatCanNeitherBeReadNorMovedIsNeverWrittenOver)
{
    const std::string profile(kProfileFile);
    store.files = {{profile, "not Base64 at all!"}};
    store.refusesRenames = true;
    User::Init();
    // Makes the record differ from its first state, so that Save() has a change it would otherwise
    // write.
    User::SetAdImpressionCount(3);
    User::Save();
    EXPECT_EQ(User::AdImpressionCount(), 3) << "the run goes on with its new record";
    // Comparing the whole map shows that no second file appeared either.
    EXPECT_EQ(store.files, (std::map<std::filesystem::path, std::string>{{profile, "not Base64 at all!"}}));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("nor moved aside")));

    // The next start tries again.
    store.refusesRenames = false;
    Restart();
    User::Init();
    EXPECT_EQ(store.files.at(profile + ".damaged"), "not Base64 at all!");
    EXPECT_EQ(Stored()["stage"], 1);
    TakeErrors();
}

TEST_F(UserTest, AStoredRecordComesBackAndMissingMembersTakeTheirFirstValues)
{
    // The stored array is empty and must be filled up to its full length, while the unknown member
    // "extra" must do no harm. The Korean name checks that letters outside ASCII survive both
    // directions.
    store.files[std::string(kProfileFile)] =
        ExtensionMethod::EncodeToBase64(R"({"stage": 3, "nick_name": "라떼", "banner_total_cnt": [], "extra": 1})");
    User::Init();
    EXPECT_EQ(User::Stage(), 3);
    EXPECT_EQ(User::NickName(), "라떼");
    EXPECT_EQ(User::Country(), "US");
    EXPECT_EQ(User::GetBannerCount(UserData::BANNER_ID_MAX), 0);

    User::SetAdImpressionCount(7);
    User::Save();
    // Loads from the store again instead of asking User, so the values come from what was saved
    // and not from the run's own record.
    const UserData again = UserData::LoadFromLocal();
    EXPECT_EQ(again.adimpressionCount, 7);
    EXPECT_EQ(again.nick_name, "라떼");
    EXPECT_EQ(again.banner_total_cnt.size(), 11);
}

TEST_F(UserTest, SaveWritesOnlyAChangeAndStaysDirtyUntilAWriteWorks)
{
    User::Init();
    // Init() writes a new record itself, so the count is compared with this and not with zero.
    const int afterInit = store.writes;
    User::Save();
    EXPECT_EQ(store.writes, afterInit);

    User::SetIsRewardShown(true);
    store.isFull = true;
    User::Save();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("[FileSaveUtil - Save] no space left")));
    EXPECT_TRUE(User::IsDirty());
    EXPECT_EQ(Stored()["is_reward_shown"], false);

    store.isFull = false;
    User::Save();
    EXPECT_FALSE(User::IsDirty());
    EXPECT_EQ(Stored()["is_reward_shown"], true);
}

TEST_F(UserTest, CountsStayAtZeroOrAboveAndIdsGrowTheArrays)
{
    // Starts at -1 so that an event carrying 0 can be told from no event at all. Listeners get the
    // limited value, not the -5 passed in.
    int raised = -1;
    const Referent listener;
    User::OnChangedCoinEvent().Subscribe(listener, [&](int coin) { raised = coin; });
    User::SetCoin(-5);
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(raised, 0);
    User::SetKey(-1);
    EXPECT_EQ(User::Key(), 0);

    // Id 150 lies beyond the 101 entries of a new record, so the write makes the array longer,
    // while reading 151 just gives 0.
    User::IncreaseSkinCnt(150, 2);
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::GetSkinCnt(151), 0);
    EXPECT_FALSE(User::IsSkinFound(140));
    User::SetSkinFound(140);
    EXPECT_TRUE(User::IsSkinFound(140));

    // Leaves the record clean, so the last check proves that the negative ids and banner 11, one
    // past the last entry, changed nothing.
    User::Save();
    for (const int id : {-1, -100})
    {
        User::IncreaseSkinCnt(id, 2);
        User::SetSkinFound(id);
        User::SetSkinUnlocked(id);
        User::IncreaseBannerCount(id);
        EXPECT_EQ(User::GetSkinCnt(id), 0);
        EXPECT_FALSE(User::IsSkinUnlocked(id));
        EXPECT_EQ(User::GetDailyBannerCount(id), 0);
    }
    User::IncreaseBannerCount(11);
    EXPECT_FALSE(User::IsDirty());
}

TEST_F(UserTest, TheDailyBannerCountStartsAgainOnAnotherDayOfTheMonth)
{
    clock = ManualClock(LocalTime(std::chrono::local_days(2027y / 3 / 1) + 10h));
    Restart();
    User::IncreaseBannerCount(4);
    User::IncreaseBannerCount(4);
    EXPECT_EQ(User::GetDailyBannerCount(4), 2);

    clock.Advance(24 * 3600);
    // Saved first, so the dirty flag seen below comes from the read: asking for the daily count on
    // a new day sets it back and marks the record. The total is left at 2.
    User::Save();
    EXPECT_EQ(User::GetDailyBannerCount(4), 0);
    EXPECT_TRUE(User::IsDirty());
    EXPECT_EQ(User::GetBannerCount(4), 2);

    // The same day of the next month counts as the same day.
    User::IncreaseBannerCount(4);
    // Goes from 2 March to 2 April. Just the day number is compared, so the count of 1 remains.
    clock.Advance(31 * 24 * 3600);
    EXPECT_EQ(User::GetDailyBannerCount(4), 1);
}

TEST_F(UserTest, AFileNameThatLeadsOutOfTheDataFolderIsRefused)
{
    // One name climbs directly, one is absolute, and the last enters a folder first but still
    // resolves to "../outside".
    for (const char* name : {"../outside", "/etc/outside", "inside/../../outside"})
    {
        EXPECT_FALSE(FileSaveUtil::Save(name, "data", false, true)) << name;
        EXPECT_EQ(FileSaveUtil::Load(name, false, true), "") << name;
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << name;
    }
    EXPECT_EQ(store.writes, 0);
}

} // namespace
