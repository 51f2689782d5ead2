/*
 * Keeps one cafe's record in the device's preferences, each field under its own key made from the
 * stage index. Save turns the fields into numbers and separated text, and Load reads them back,
 * putting up with missing keys and unreadable pieces. Lists go through one shared text buffer, so
 * each has to be stored before the next is begun. Two times are kept beside the fields: a held
 * time that doesn't run backwards when the device's clock is set back, and the clock's own
 * reading. Stamp moves both on, and AwayFrom picks the one an absence is counted from.
 */
#include "game/core/instance_save_data.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "game/core/save_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace
{

/// From this month of 2023 on, the holiday decoration is put away when a record is read.
constexpr int kDecorationEndYear = 2023;
constexpr unsigned kDecorationEndMonth = 2;

constexpr char kListSeparator = ';';
constexpr char kEntrySeparator = ',';
constexpr char kCountSeparator = '_';

/// Calls `each` with every piece of `text` between `separator`s, empty pieces included.
template <class Each>
void Split(std::string_view text, char separator, Each each)
{
    // The piece after the last separator is passed on too, so "1;;2" gives "1", "" and "2", and an
    // empty text still gives one empty piece. Callers for which that would mean a false entry test
    // for empty text first.
    for (;;)
    {
        const size_t end = text.find(separator);
        each(text.substr(0, end));
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

/// Reads the entries of one cost map; a bad entry, or a kind already there, is left out.
void ReadCostMap(std::string_view text, CostMap& map)
{
    // An entry is a kind's name, the mark and a count, as in "Money_5". The name ends at the first
    // mark, so a kind whose name held one could not be read back. Anything after a second mark is
    // ignored: "Money_5_2" reads as 5.
    Split(text, kEntrySeparator, [&](std::string_view entry) {
        const size_t mark = entry.find(kCountSeparator);
        if (mark == std::string_view::npos)
            return;
        const std::string_view rest = entry.substr(mark + 1);
        const auto kind = Engine::ParseEnum<ItemType>(entry.substr(0, mark));
        const auto count = SaveText::ParseInt(rest.substr(0, rest.find(kCountSeparator)));
        if (kind && count && !map.Contains(*kind))
            map.Set(*kind, *count);
    });
}

void AppendCostMap(std::string& text, const CostMap& map)
{
    for (const auto& [kind, count] : map)
        fmt::format_to(std::back_inserter(text), "{}{}{}{}", Engine::EnumName(kind), kCountSeparator, count,
                       kEntrySeparator);
    // An empty map adds nothing, and dropping a character then would eat the list separator
    // written before it.
    if (!map.IsEmpty())
        text.pop_back();
}

void DropLastSeparator(std::string& text)
{
    if (!text.empty())
        text.pop_back();
}

} // namespace

std::string InstanceSaveData::Key(std::string_view suffix) const
{
    // Stage 2 with "_nodeGrade" gives "Stage_2_nodeGrade". Changing a suffix or this pattern cuts
    // existing players off from what they have saved.
    return fmt::format("Stage_{}{}", stageIndex, suffix);
}

// Gives nothing for a missing key and an empty text for a stored empty one, so that callers can
// keep a default in the first case.
std::optional<std::string> InstanceSaveData::ReadText(std::string_view suffix) const
{
    const std::string key = Key(suffix);
    if (!Engine::Prefs::HasKey(key))
        return std::nullopt;
    return Engine::Prefs::GetText(key);
}

// A missing key leaves the value as it was, which lets a field added later start from its default
// in older records.
void InstanceSaveData::ReadInt(std::string_view suffix, int& value) const
{
    const std::string key = Key(suffix);
    if (Engine::Prefs::HasKey(key))
        value = Engine::Prefs::GetInt(key, value);
}

// The values 3, 0 and 5 are stored as "3;0;5". An empty list stores an empty text, which replaces
// a longer one from an earlier save.
void InstanceSaveData::WriteIntList(std::string_view suffix, const Engine::List<int>& list)
{
    _sb.clear();
    for (const int value : list)
        fmt::format_to(std::back_inserter(_sb), "{}{}", value, kListSeparator);
    DropLastSeparator(_sb);
    Engine::Prefs::SetText(Key(suffix), _sb);
}

// Kinds are stored by name rather than number, so reordering the enum does not change what a
// record means, but renaming a kind does.
template <class Kind>
void InstanceSaveData::WriteKindList(std::string_view suffix, const Engine::List<Kind>& list)
{
    _sb.clear();
    for (const Kind kind : list)
        fmt::format_to(std::back_inserter(_sb), "{}{}", Engine::EnumName(kind), kListSeparator);
    DropLastSeparator(_sb);
    Engine::Prefs::SetText(Key(suffix), _sb);
}

void InstanceSaveData::WriteCostMapList(std::string_view suffix, const Engine::List<CostMap>& list)
{
    _sb.clear();
    for (const CostMap& map : list)
    {
        AppendCostMap(_sb, map);
        _sb += kListSeparator;
    }
    // Just the last separator goes, so a filled map followed by an empty one is stored as
    // "Money_5;" and comes back as two maps.
    DropLastSeparator(_sb);
    Engine::Prefs::SetText(Key(suffix), _sb);
}

// The list is emptied even when the key is missing, unlike the single numbers, which keep their
// value.
void InstanceSaveData::ReadIntList(std::string_view suffix, Engine::List<int>& list) const
{
    list.Clear();
    const auto text = ReadText(suffix);
    if (!text || text->empty())
        return;
    // An unreadable piece counts as 0 instead of being skipped, so the later values keep their
    // index.
    Split(*text, kListSeparator, [&](std::string_view piece) { list.Add(SaveText::ParseInt(piece).value_or(0)); });
}

void InstanceSaveData::ReadCostMapList(std::string_view suffix, Engine::List<CostMap>& list) const
{
    list.Clear();
    const auto text = ReadText(suffix);
    if (!text || text->empty())
        return;
    Split(*text, kListSeparator, [&](std::string_view piece) {
        CostMap map;
        ReadCostMap(piece, map);
        // Added even when no entry could be read, to keep the later maps at their index.
        list.Add(std::move(map));
    });
}

// Writes the whole record. Without a stamp the connect times are written again as they are, so the
// absence still counts from the earlier moment.
void InstanceSaveData::Save(bool isStamped)
{
    Engine::Prefs::SetFloat(Key("_stageProgress"), stageProgress);
    Engine::Prefs::SetInt(Key("_progressIndex"), progressIndex);
    Engine::Prefs::SetInt(Key("_guideProgressIndex"), guideProgressIndex);
    Engine::Prefs::SetInt(Key("_stageDecoration"), stageDecoration);

    // A record that was never stamped takes the time now, whatever it is asked: the minimum is no time to store.
    if (isStamped || lastConnectTime == kNever)
        Stamp();
    // Has to follow the stamp, or the times from before it would be stored.
    SaveConnectTime();

    WriteIntList("_moneyAreaMoneyCount", moneyAreaMoneyCount);
    WriteIntList("_coffeeMachinesIngredientCount", coffeeMachinesIngredientCount);
    WriteIntList("_packageTableIngredientCount", packageTableIngredientCount);
    WriteIntList("_packageTableItemCount", packageTableItemCount);
    WriteIntList("_counterItemCount", counterItemCount);
    WriteIntList("_counterFoodCount", counterFoodCount);
    WriteIntList("_driveCounterItemCount", driveCounterItemCount);
    WriteKindList("_tableGarbage", tableGarbage);
    WriteIntList("_tableGarbageCount", tableGarbageCount);
    WriteIntList("_nodeGrade", nodeGrade);

    WriteCostMapList("_createAreaCostCount", createAreaCostCount);
    WriteCostMapList("_upgradeAreaCostCount", upgradeAreaCostCount);
    WriteCostMapList("_tableAreaCostCount", tableAreaCostCount);
    WriteCostMapList("_doorAreaCostCount", doorAreaCostCount);
    WriteCostMapList("_hrUpgradeOpenAreaCostCount", hrUpgradeOpenAreaCostCount);
    WriteCostMapList("_playerUpgradeOpenAreaCostCount", playerUpgradeOpenAreaCostCount);
    WriteCostMapList("_goodsTableAreaCostCount", goodsTableAreaCostCount);

    Engine::Prefs::SetText(Key("_playerLastPosition"), playerLastPosition);
    Engine::Prefs::SetText(Key("_playerLastAngle"), playerLastAngle);
    Engine::Prefs::SetInt(Key("_playerMaxCountLevel"), playerMaxCountLevel);
    Engine::Prefs::SetInt(Key("_playerMoveSpeedLevel"), playerMoveSpeedLevel);
    Engine::Prefs::SetInt(Key("_playerPriceUpLevel"), playerPriceUpLevel);

    // Carrying nothing is written as a zero count of money, so the text is not empty and Load gets
    // a map with one entry of 0.
    _sb.clear();
    if (playerItemCount.IsEmpty())
        fmt::format_to(std::back_inserter(_sb), "{}{}0", Engine::EnumName(ItemType::Money), kCountSeparator);
    else
        AppendCostMap(_sb, playerItemCount);
    // Has to be stored here, as the next list clears and refills the same buffer.
    Engine::Prefs::SetText(Key("_playerItemCount"), _sb);

    WriteKindList("_playerItems", playerItems);

    Engine::Prefs::SetInt(Key("_workerCount"), workerCount);
    Engine::Prefs::SetInt(Key("_workerMaxCountLevel"), workerMaxCountLevel);
    Engine::Prefs::SetInt(Key("_workerMoveSpeedLevel"), workerMoveSpeedLevel);
    _sb.clear();
    for (const std::string& position : workerLastPosition)
        (_sb += position) += kListSeparator;
    DropLastSeparator(_sb);
    Engine::Prefs::SetText(Key("_workerLastPosition"), _sb);
    Engine::Prefs::SetInt(Key("_activeTableCount"), activeTableCount);
}

// Reads the record of the stage in stageIndex, which must be set beforehand. Single values without
// a key stay as they are, while lists and maps are emptied first, so nothing of an earlier load
// mixes in.
void InstanceSaveData::Load()
{
    if (const std::string key = Key("_stageProgress"); Engine::Prefs::HasKey(key))
        stageProgress = Engine::Prefs::GetFloat(key, stageProgress);
    ReadInt("_progressIndex", progressIndex);
    ReadInt("_guideProgressIndex", guideProgressIndex);
    ReadInt("_stageDecoration", stageDecoration);

    // The holiday decoration was offered for one winter only: from February 2023 on it is put away, for good.
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Engine::Time::Local()));
    if (stageDecoration > 0 && static_cast<int>(today.year()) >= kDecorationEndYear &&
        static_cast<unsigned>(today.month()) >= kDecorationEndMonth)
    {
        stageDecoration = 0;
        // Written at once, so that it holds even if the game ends before the next save.
        Engine::Prefs::SetInt(Key("_stageDecoration"), 0);
    }

    if (const auto text = ReadText("_lastConnectTime"))
    {
        // An unreadable time becomes the present one, which makes the absence zero rather than
        // endless. With no key at all the field is left alone.
        lastConnectTime = SaveText::ParseTime(*text).value_or(Engine::Time::Local());
        // Stamp measures the play time from here when the device's clock is behind the held time.
        _stampedAt = Engine::Time::Real();
    }
    // A record from before the clock's reading was kept beside the time counts from the time alone.
    clockConnectTime = lastConnectTime;
    // Stamp never leaves the clock's reading later than the held time, so a later one is not
    // believed and the held time stands in for it.
    if (const auto text = ReadText("_clockConnectTime"))
        if (const auto time = SaveText::ParseTime(*text); time && *time <= lastConnectTime)
            clockConnectTime = *time;

    ReadIntList("_moneyAreaMoneyCount", moneyAreaMoneyCount);
    ReadIntList("_coffeeMachinesIngredientCount", coffeeMachinesIngredientCount);
    ReadIntList("_packageTableIngredientCount", packageTableIngredientCount);
    ReadIntList("_packageTableItemCount", packageTableItemCount);
    ReadIntList("_counterItemCount", counterItemCount);
    ReadIntList("_counterFoodCount", counterFoodCount);
    ReadIntList("_driveCounterItemCount", driveCounterItemCount);
    tableGarbage.Clear();
    if (const auto text = ReadText("_tableGarbage"); text && !text->empty())
        Split(*text, kListSeparator, [&](std::string_view piece) {
            // An unreadable kind becomes Total to hold its place, so the entries after it keep
            // their index.
            tableGarbage.Add(Engine::ParseEnum<GarbageType>(piece).value_or(GarbageType::Total));
        });
    ReadIntList("_tableGarbageCount", tableGarbageCount);
    ReadIntList("_nodeGrade", nodeGrade);

    ReadCostMapList("_createAreaCostCount", createAreaCostCount);
    ReadCostMapList("_upgradeAreaCostCount", upgradeAreaCostCount);
    ReadCostMapList("_tableAreaCostCount", tableAreaCostCount);
    ReadCostMapList("_doorAreaCostCount", doorAreaCostCount);
    ReadCostMapList("_hrUpgradeOpenAreaCostCount", hrUpgradeOpenAreaCostCount);
    ReadCostMapList("_playerUpgradeOpenAreaCostCount", playerUpgradeOpenAreaCostCount);
    ReadCostMapList("_goodsTableAreaCostCount", goodsTableAreaCostCount);

    if (auto text = ReadText("_playerLastPosition"))
        playerLastPosition = std::move(*text);
    if (auto text = ReadText("_playerLastAngle"))
        playerLastAngle = std::move(*text);
    ReadInt("_playerMaxCountLevel", playerMaxCountLevel);
    ReadInt("_playerMoveSpeedLevel", playerMoveSpeedLevel);
    ReadInt("_playerPriceUpLevel", playerPriceUpLevel);

    playerItemCount.Clear();
    if (const auto text = ReadText("_playerItemCount"); text && !text->empty())
        ReadCostMap(*text, playerItemCount);

    playerItems.Clear();
    if (const auto text = ReadText("_playerItems"); text && !text->empty())
        Split(*text, kListSeparator, [&](std::string_view piece) {
            // Here an unreadable kind is left out, as the carried items are a plain sequence in
            // which no place has to be held.
            if (const auto kind = Engine::ParseEnum<ItemType>(piece))
                playerItems.Add(*kind);
        });

    ReadInt("_workerCount", workerCount);
    ReadInt("_workerMaxCountLevel", workerMaxCountLevel);
    ReadInt("_workerMoveSpeedLevel", workerMoveSpeedLevel);
    workerLastPosition.Clear();
    // Positions stay as text and are not checked here; one that contained the list separator would
    // come back as two.
    if (const auto text = ReadText("_workerLastPosition"); text && !text->empty())
        Split(*text, kListSeparator, [&](std::string_view piece) { workerLastPosition.Add(std::string(piece)); });
    ReadInt("_activeTableCount", activeTableCount);
}

// Resets the fields to those of a new record for the same stage, in memory alone: the stored one
// stays until the next Save. The text buffer is moved across to keep its memory.
void InstanceSaveData::Clear()
{
    InstanceSaveData fresh(stageIndex);
    fresh._sb = std::move(_sb);
    fresh._sb.clear();
    *this = std::move(fresh);
    // The new record counts as stamped now, so no absence is reckoned from before the reset.
    lastConnectTime = Engine::Time::Local();
    clockConnectTime = lastConnectTime;
    _stampedAt = Engine::Time::Real();
}

// Moves the held time on without letting it fall back. If it is 12:00, the device's clock says
// 10:00 and 300 seconds have passed since the last stamp, the held time becomes 12:05 and the
// clock's reading 10:00.
void InstanceSaveData::Stamp()
{
    const Engine::LocalTime now = Engine::Time::Local();
    if (lastConnectTime == kNever || now >= lastConnectTime)
        lastConnectTime = now;
    else
        lastConnectTime += std::chrono::round<Engine::LocalTime::duration>(
            std::chrono::duration<double>(Engine::Time::Real() - _stampedAt));
    clockConnectTime = now;
    // Reset after the elapsed seconds were used, so that the next stamp does not count them again.
    _stampedAt = Engine::Time::Real();
}

// Gives the time an absence is counted from; it can lie after `now`, and is kNever for a record
// never stamped. With a held time of 12:05 and a clock reading of 10:00, a `now` of 12:04:30 gives
// 12:05, while 11:00 gives 10:00 and so an hour away.
Engine::LocalTime InstanceSaveData::AwayFrom(Engine::LocalTime now) const
{
    if (lastConnectTime == kNever || clockConnectTime == kNever)
        return lastConnectTime;
    // The seconds of play that moved the held time on are counted by another clock than the device's: within a
    // minute of the held time, the device's clock has been put right rather than still being set back.
    const bool isCaughtUp = now >= lastConnectTime - std::chrono::minutes(1);
    return isCaughtUp ? lastConnectTime : clockConnectTime;
}

// Stores the two times as a pair, since Load judges the clock's reading against the held time.
void InstanceSaveData::SaveConnectTime() const
{
    Engine::Prefs::SetText(Key("_lastConnectTime"), SaveText::FormatTime(lastConnectTime));
    Engine::Prefs::SetText(Key("_clockConnectTime"), SaveText::FormatTime(clockConnectTime));
}
