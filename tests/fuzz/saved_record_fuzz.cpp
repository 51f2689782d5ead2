// A stage record and the two global keys as any damaged store may hold them: read, written, read and written again.
// The second write must give the very texts of the first, whatever the first read made of the damage.
#include "engine/device/prefs.h"
#include "game/core/instance_save_data.h"
#include "game/core/save_text.h"
#include "tests/fuzz/fuzz_world.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

// The order is the input format: the first line of an input goes to the first key, the fifth to
// the connect time. Inserting or moving a key changes what existing corpus files mean. The stage
// keys carry the index 0, the stage that the records below are made for.
constexpr std::array kKeys = {"Stage_0_stageProgress",
                              "Stage_0_progressIndex",
                              "Stage_0_guideProgressIndex",
                              "Stage_0_stageDecoration",
                              "Stage_0_lastConnectTime",
                              "Stage_0_moneyAreaMoneyCount",
                              "Stage_0_coffeeMachinesIngredientCount",
                              "Stage_0_packageTableIngredientCount",
                              "Stage_0_packageTableItemCount",
                              "Stage_0_counterItemCount",
                              "Stage_0_counterFoodCount",
                              "Stage_0_driveCounterItemCount",
                              "Stage_0_tableGarbage",
                              "Stage_0_tableGarbageCount",
                              "Stage_0_nodeGrade",
                              "Stage_0_createAreaCostCount",
                              "Stage_0_upgradeAreaCostCount",
                              "Stage_0_tableAreaCostCount",
                              "Stage_0_doorAreaCostCount",
                              "Stage_0_hrUpgradeOpenAreaCostCount",
                              "Stage_0_playerUpgradeOpenAreaCostCount",
                              "Stage_0_goodsTableAreaCostCount",
                              "Stage_0_playerLastPosition",
                              "Stage_0_playerLastAngle",
                              "Stage_0_playerMaxCountLevel",
                              "Stage_0_playerMoveSpeedLevel",
                              "Stage_0_playerPriceUpLevel",
                              "Stage_0_playerItemCount",
                              "Stage_0_playerItems",
                              "Stage_0_workerCount",
                              "Stage_0_workerMaxCountLevel",
                              "Stage_0_workerMoveSpeedLevel",
                              "Stage_0_workerLastPosition",
                              "Stage_0_activeTableCount",
                              "Money",
                              "StageIndex"};

/// One line of the input per key, in the order above. Its first character gives the stored type: "i" an integer,
/// "f" a float, "b" a flag, "-" no key at all, anything else the whole line as text.
void Store(std::string_view key, std::string_view line)
{
    // The C number parsers need a terminated string, which a view into the input does not give.
    // The check for an empty line keeps substr(1) from throwing.
    const std::string rest(line.empty() ? line : line.substr(1));
    // An empty line counts as "-", so its key stays absent.
    switch (line.empty() ? '-' : line[0])
    {
    // Without digits this stores 0, and trailing text is ignored, so "i12x" gives 12. The cast
    // keeps the low 32 bits: "i4294967297" stores 1.
    case 'i': Engine::Prefs::SetInt(key, static_cast<int32_t>(std::strtoll(rest.c_str(), nullptr, 10))); break;
    // The parser also accepts "nan" and "inf", so such floats do enter the store; SameValues
    // allows for the first.
    case 'f': Engine::Prefs::SetFloat(key, std::strtof(rest.c_str(), nullptr)); break;
    // What follows the letter is not read, just whether there is something: "b0" stores true, a
    // lone "b" false.
    case 'b': Engine::Prefs::SetBool(key, !rest.empty()); break;
    case '-': break;
    default: Engine::Prefs::SetText(key, line);
    }
}

/// Every stored value but the connect time, which takes the clock's time on each write.
Engine::PrefEntries Written()
{
    // The erase works on a local value, so the store keeps the connect time for the second Load.
    Engine::PrefEntries entries = Engine::Prefs::All();
    entries.erase("Stage_0_lastConnectTime");
    return entries;
}

// Compares key by key and counts two NaN floats as equal. Plain equality of the maps would call
// such a pair different and report a fault for a record that did survive.
bool SameValues(const Engine::PrefEntries& a, const Engine::PrefEntries& b)
{
    // Equal sizes let the loop watch the left end alone without running the right iterator past
    // its own.
    if (a.size() != b.size())
        return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right)
    {
        if (left->first != right->first)
            return false;
        // Both pointers are null for values of another type, which then go through the ordinary
        // comparison below.
        const auto* x = std::get_if<float>(&left->second);
        const auto* y = std::get_if<float>(&right->second);
        if (x && y && std::isnan(*x) && std::isnan(*y))
            continue;
        if (left->second != right->second)
            return false;
    }
    return true;
}

// Aborts, so that the fuzzing engine records the input as a crash and a replay run ends in
// failure.
void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first call and kept for later ones; DeleteAll then clears what the previous
    // input stored.
    static const FuzzWorld world;
    Engine::Prefs::DeleteAll();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* key : kKeys)
    {
        const size_t end = input.find('\n');
        Store(key, input.substr(0, end));
        // After the last line the input becomes empty, so the remaining keys get empty lines.
        // Without the check, npos + 1 would wrap to 0 and hand the same last line to each key that
        // follows. Lines beyond the last key are ignored.
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }

    InstanceSaveData first(0);
    first.Load();
    // The parsed vector is not used. The calls are there to run the parser on damaged text, where
    // a crash or a logged error ends the run.
    Engine::Vec3 pose{};
    SaveText::ParseVector(first.playerLastPosition, pose);
    SaveText::ParseVector(first.playerLastAngle, pose);
    for (const std::string& position : first.workerLastPosition)
        SaveText::ParseVector(position, pose);
    first.Save();
    const Engine::PrefEntries once = Written();

    // A new record, so what it holds comes from the store that the first one has just written.
    InstanceSaveData second(0);
    second.Load();
    second.Save();
    if (!SameValues(once, Written()))
        Fail("a record read back from its own texts writes other texts");
    // Written leaves this value out, so it is compared here through the members. The clock in
    // FuzzWorld is a manual one and nothing here moves it between the two saves.
    if (first.lastConnectTime != second.lastConnectTime)
        Fail("the connect time does not survive its own text");
    return 0;
}
