/*
 * Checks a stage's build steps and returns one line of text per breach, without changing the
 * stage. Three passes run in turn: steps that wait for nothing, build spots shown or hidden
 * wrongly, and floor pads shown by a step. The spots are gathered from the nodes and the stage's
 * lists of areas, then looked up in every step's lists by object identity, not by name.
 */
#include "game/core/progress_rules.h"

#include "game/areas/boost_area.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/core/stage.h"
#include "game/stations/node.h"

#include <fmt/format.h>

namespace
{

/// The objects of every build spot of the stage.
std::vector<const Engine::Object*> BuildSpots(const Stage& stage)
{
    std::vector<const Engine::Object*> spots;
    // Skips empty references, so the pointers collected are never null. They point at the stage's
    // own objects and hold only while those live.
    const auto add = [&](const auto& component) {
        if (component)
            spots.push_back(&component->Owner());
    };
    for (const auto& node : stage.nodes)
        if (node)
            add(node->createArea);
    for (const auto& spot : stage.tableCreateAreas)
        add(spot);
    for (const auto& spot : stage.doorCreateAreas)
        add(spot);
    for (const auto& spot : stage.hrUpgradeAreaOpenAreas)
        add(spot);
    for (const auto& spot : stage.playerUpgradeAreaOpenAreas)
        add(spot);
    for (const auto& spot : stage.goodsTableCreateAreas)
        add(spot);
    return spots;
}

// Counts entries, not lists: an object entered twice in one step counts 2, which already breaks
// the rule of being shown once.
int CountIn(const Engine::List<Engine::Ref<Engine::Object>>& objects, const Engine::Object& object)
{
    int count = 0;
    for (const auto& each : objects)
        count += each.Get() == &object ? 1 : 0;
    return count;
}

} // namespace

std::vector<std::string> ProgressRules::Problems(const Stage& stage)
{
    std::vector<std::string> problems;
    for (int i = 0; i < stage.stageProgresses.Count(); ++i)
        if (stage.stageProgresses[i].checkObjects.IsEmpty())
            problems.push_back(fmt::format("step {} waits for nothing, so it opens at once", i));

    for (const Engine::Object* spot : BuildSpots(stage))
    {
        // Both totals run over all steps, since the rule is about the whole sequence and not about
        // one step.
        int shown = 0;
        int hidden = 0;
        for (const Progress& step : stage.stageProgresses)
        {
            shown += CountIn(step.createObjects, *spot);
            hidden += CountIn(step.disableObjects, *spot);
        }
        // Tested apart from the showing rule below, so one spot can give two lines.
        if (hidden > 0)
            problems.push_back(fmt::format("{} is hidden by a step, which a restore would undo", spot->Path()));
        // A spot active from the start needs a total of 0, an inactive one exactly 1. With 0 no
        // step would ever show an inactive spot; with 2 it would be shown again.
        if (spot->IsActive() && shown > 0)
            problems.push_back(fmt::format("{} stands from the start and is shown by a step too", spot->Path()));
        else if (!spot->IsActive() && shown != 1)
            problems.push_back(fmt::format("{} is shown by {} steps instead of one", spot->Path(), shown));
    }

    // The cafe offers its floor pads one at a time; a step that showed one would show it beside the offered one, and a
    // restore would show every such pad at once.
    for (const auto* pads : {&stage.moneyADBoostArea, &stage.playerSpeedADBoostArea, &stage.playerCapacityADBoostArea})
        for (const auto& pad : *pads)
        {
            if (!pad)
                continue;
            // Unlike a build spot, a pad may not be shown even once, whether or not it is active
            // at the start.
            int shown = 0;
            for (const Progress& step : stage.stageProgresses)
                shown += CountIn(step.createObjects, pad->Owner());
            if (shown > 0)
                problems.push_back(fmt::format("{} is a floor pad shown by a step, not offered", pad->Owner().Path()));
        }
    return problems;
}
