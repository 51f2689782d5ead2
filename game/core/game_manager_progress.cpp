// Stage progress: the build steps that open as their objects appear, the share of the stage that stands built, the
// next stage's unlock and the stage's decoration.
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/device/prefs.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "framework/localize/locale_helper.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/string_manager.h"
#include "game/core/yielders.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"
#include "game/stations/floor_lock.h"
#include "game/stations/goods_table.h"
#include "game/stations/node.h"
#include "game/stations/table.h"

#include <fmt/format.h>

#include <exception>
#include <iterator>
#include <string>

namespace
{

/// Seconds between two passes over the build steps.
constexpr float kProgressCheckSeconds = 0.2f;
/// Percent from which the next stage is offered, and at which it opens.
constexpr int kOfferPercent = 79;
// Both marks are compared with `>` against whole percents, so 80 is the first value that offers
// the next stage and 100 the only one that opens it.
constexpr int kOpenPercent = 99;
/// On the first stage, the holiday offer appears once this many build steps are done.
constexpr int kHolidayOfferProgressIndex = 3;
/// Greyed out: a stage on the world map that is offered but not open.
constexpr Engine::Color kOfferedStageColor{0.5f, 0.5f, 0.5f, 1};
/// Seconds a star takes to pop up.
constexpr float kStarPopSeconds = 0.5f;
constexpr std::string_view kCafeNameKey = "Cafe_Name";

// An empty reference counts as inactive, so a build step with an empty entry among its check
// objects does not complete.
bool IsActive(const Engine::Ref<Engine::Object>& object)
{
    return object && object->IsActive();
}

template <class T>
bool IsActive(const Engine::Ref<T>& component)
{
    return component && component->Owner().IsActive();
}

// Rounds up, so a share just under a mark can reach it: 199 of 200 spots is 99.5, which gives 100
// and opens the next stage.
int Percent(float progress)
{
    return MyMath::Math::CeilToInt(progress * 100);
}

// The stored value is 1 for an open stage and 0 for one not open yet. The same text also begins
// the stage's other keys, as in "Stage_3_stageProgress", so changing it would orphan saved
// progress and decoration along with the unlock.
std::string UnlockKey(int stage)
{
    return "Stage_" + std::to_string(stage);
}

std::string StageKey(int stage, std::string_view suffix)
{
    return UnlockKey(stage).append(suffix);
}

} // namespace

// Loops without end, and one pass can finish several steps: objects that `CompleteStep` switches
// on may be the very ones a later step checks for.
Engine::Routine GameManager::CheckProgress()
{
    while (true)
    {
        // The stage and the step count are read anew for every step: a step may change either.
        for (int i = 0; i < CurStageData().stageProgresses.Count(); ++i)
        {
            const Progress& step = CurStageData().stageProgresses[i];
            // Every step from `_progressIndex` on is tested, not just the next one. A step with no
            // check objects passes at once, since `all_of` is true for an empty list.
            if (i >= _progressIndex &&
                std::ranges::all_of(step.checkObjects, [](const auto& object) { return IsActive(object); }))
                CompleteStep(i);
        }
        co_await Yielders::WaitForSeconds(kProgressCheckSeconds);
    }
}

// Moves the step count first, then changes the scene, then saves, so that the record gathered from
// the scene holds both the new count and the objects this step switched on or off.
void GameManager::CompleteStep(int index)
{
    const Progress& step = CurStageData().stageProgresses[index];
    _progressIndex = index + 1;
    for (int k = 0; k < step.createObjects.Count(); ++k)
    {
        const auto& object = step.createObjects[k];
        if (!object)
            continue;
        object->SetActive(true);
        // The camera goes to the first listed object only; if that entry is empty, the step moves
        // no camera.
        if (k == 0)
            StartCameraMove(object);
    }
    for (const auto& object : step.disableObjects)
        if (object)
            object->SetActive(false);
    if (step.floorLock)
        step.floorLock->OpenFloor();
    SaveInstanceData();

    // Reads the count from the record, which `SaveInstanceData` has just filled, so this test has
    // to stay after the save. Equality limits it to the moment the third step, index 2, completes.
    if (_stageIndex == 0 && _instanceData[_stageIndex].progressIndex == kHolidayOfferProgressIndex)
        if (const auto ui = Singletons::uiManager)
            ui->SetChrismasSkinButton();
}

// Returns the spots whose result stands active, and the number of spots listed. Both are recounted
// from the scene on each call, so there is no running total to keep in step.
std::pair<int, int> GameManager::CountBuilt() const
{
    const Stage& stage = CurStageData();
    int built = 0;
    const auto count = [&](const auto& spots, auto isBuilt) {
        for (const auto& spot : spots)
            built += spot && isBuilt(*spot) ? 1 : 0;
    };
    count(stage.nodes, [](const Node& node) { return IsActive(node.createObject); });
    // An area that creates several tables is judged by its first one and adds at most one to the
    // count.
    count(stage.tableCreateAreas,
          [](const TableCreateArea& spot) { return !spot.createTables.IsEmpty() && IsActive(spot.createTables[0]); });
    count(stage.doorCreateAreas, [](const DoorCreateArea& spot) { return IsActive(spot.door); });
    count(stage.hrUpgradeAreaOpenAreas, [](const HRUpgradeAreaOpenArea& spot) { return IsActive(spot.hrUpgradeArea); });
    count(stage.playerUpgradeAreaOpenAreas,
          [](const ::PlayerUpgradeAreaOpenArea& spot) { return IsActive(spot.playerUpgradeArea); });
    count(stage.goodsTableCreateAreas,
          [](const GoodsTableCreateArea& spot) { return IsActive(spot.createGoodsTable); });
    // List sizes include empty entries, which `count` never treats as built. With 19 active spots
    // and one empty entry the share is 19 of 20, and the stage stays below 100 percent.
    const int buildable = stage.nodes.Count() + stage.tableCreateAreas.Count() + stage.doorCreateAreas.Count() +
                          stage.hrUpgradeAreaOpenAreas.Count() + stage.playerUpgradeAreaOpenAreas.Count() +
                          stage.goodsTableCreateAreas.Count();
    return {built, buildable};
}

void GameManager::StageProgressCheck(Engine::Vec3 position, bool isUseTween)
{
    const auto [built, buildable] = CountBuilt();
    // A stage with nothing to build counts as not begun, rather than as a division by zero.
    _stageProgress = buildable > 0 ? static_cast<float>(built) / static_cast<float>(buildable) : 0;
    const int percent = Percent(_stageProgress);

    InstanceSaveData& record = _instanceData[_stageIndex];
    // Copied before the record is overwritten below: the display needs the old share for the size
    // of the gain and for noticing that the offer mark was crossed.
    const float previous = record.stageProgress;
    ShowStageProgress(previous, position, isUseTween);
    record.stageProgress = _stageProgress;
    Engine::Prefs::SetFloat(StageKey(_stageIndex, "_stageProgress"), _stageProgress);

    UnlockNextStage(percent);

    const auto ui = Singletons::uiManager;
    // This only ever shows the button. On the first stage it waits for 80 percent; on later stages
    // it appears at any percent.
    if (ui && ui->worldMapButton && (_stageIndex != 0 || percent > kOfferPercent))
        ui->worldMapButton->SetActive(true);
}

void GameManager::ShowStageProgress(float previous, Engine::Vec3 position, bool isUseTween)
{
    const auto ui = Singletons::uiManager;
    if (!ui)
        return;
    const int percent = Percent(_stageProgress);
    if (ui->stageProgressGauges.HasIndex(_stageIndex) && ui->stageProgressGauges[_stageIndex])
        ui->stageProgressGauges[_stageIndex]->SetFillAmount(_stageProgress);
    if (ui->stageProgressGaugeTexts.HasIndex(_stageIndex) && ui->stageProgressGaugeTexts[_stageIndex])
    {
        _sb.clear();
        fmt::format_to(std::back_inserter(_sb), "{}", percent);
        _sb += progressText100;
        ui->stageProgressGaugeTexts[_stageIndex]->SetText(_sb);
    }
    // With the effect, the interface gets the old share and the gain in points, so 0.25 to 0.5
    // passes 25, and the bar is not set here. Without it, the bar jumps straight to the new share.
    if (isUseTween)
        ui->PlayStartEffect(previous, MyMath::Math::CeilToInt((_stageProgress - previous) * 100), position);
    else if (ui->progressUI)
        ui->progressUI->SetProgress(_stageProgress, false, 0);
    // True only for the recount that crosses the mark: 75 to 88 shows the pin, a later 88 to 95
    // does not show it again.
    if (Percent(previous) <= kOfferPercent && percent > kOfferPercent && ui->worldMapButtonNewPin)
        ui->worldMapButtonNewPin->SetActive(true);
}

// An open stage stays open: the stored 1 is tested first, so a lower percent later cannot turn it
// back into an offer. Below 80 percent nothing is written, and the last stage has no successor to
// unlock.
void GameManager::UnlockNextStage(int percent)
{
    const int next = _stageIndex + 1;
    if (next >= _stageDatas.Count())
        return;
    const std::string key = UnlockKey(next);
    if (Engine::Prefs::HasKey(key) && Engine::Prefs::GetInt(key) == 1)
        RefreshNextStageEntries(next, true);
    else if (percent > kOpenPercent)
    {
        // Stored before the interface is refreshed, so the unlock holds even when there is no
        // interface to show it.
        Engine::Prefs::SetInt(key, 1);
        RefreshNextStageEntries(next, true);
    }
    else if (percent > kOfferPercent)
    {
        // Sent again at every recount while the stage stands between the two marks.
        Engine::Prefs::SetInt(key, 0);
        if (const auto analytics = Singletons::analyticsManager)
            analytics->OpenStage(next);
        RefreshNextStageEntries(next, false);
    }
}

// `isFree` chooses between the plain enter button and the ad button. An exception ends the refresh
// where it occurs: entries already changed stay changed and those after it are left as they were.
void GameManager::RefreshNextStageEntries(int next, bool isFree)
{
    const auto ui = Singletons::uiManager;
    if (!ui)
        return;
    // The interface's arrays may be shorter than the stage list; a slot that is missing is simply not shown.
    try
    {
        UIManager& hud = *ui;
        // The lock is read before the next line hides it. In the other order the "new" pin would
        // never appear.
        if (hud.stageListLocks[next]->IsActive())
            hud.stageListNewPin->SetActive(true);
        hud.stageListLocks[next]->SetActive(false);
        hud.stageListEnterButton[next]->SetActive(isFree);
        hud.stageListEnterADButton[next]->SetActive(!isFree);
        hud.stageListSlotImage[next]->SetSprite(hud.stageListSlotSprites[next]);
        hud.stageListCupImage[next]->SetSprite(hud.stageListCupSprites[next]);
        hud.stageListCupBGImage[next]->SetColor(hud.stageListCupBGColors[next]);
        const std::string nameKey = std::string(kCafeNameKey) + std::to_string(next);
        Quillet::Localize::LocaleHelper::Localize(hud.stageListNameText[next], StringManager::ChangeKey(nameKey));

        // Same order as with the lock: the stage pin still being hidden marks the stage as newly
        // shown, so it is tested before it is switched on below.
        if (!hud.worldMapStagePin[next]->IsActive())
            hud.worldMapStageNewPin[next]->SetActive(true);
        hud.worldMapStageImages[next]->SetColor(isFree ? hud.worldMapStageColor[next] : kOfferedStageColor);
        hud.worldMapLock[next]->SetActive(!isFree);
        hud.worldMapStagePin[next]->SetActive(true);
        hud.worldMapCurStagePin[next]->SetActive(false);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info("the stage list has no full slot for stage {}: {}", next, error.what());
    }
}

void GameManager::ActiveStageListButton()
{
    const auto ui = Singletons::uiManager;
    if (!ui || !ui->worldMapButton)
        return;
    // Uses the stored share rather than `_stageProgress`, so the answer does not depend on a
    // recount having run. Unlike `StageProgressCheck`, this can also hide the button.
    const bool show =
        _stageIndex != 0 || (!_instanceData.IsEmpty() && Percent(_instanceData[0].stageProgress) > kOfferPercent);
    ui->worldMapButton->SetActive(show);
}

void GameManager::DecorationChange(int index)
{
    DecorationChange(index, _stageIndex);
}

// Stores the choice for any stage, but updates the live field and tells listeners only for the
// current one. `stage` must be a valid index into both the stage list and the records, as neither
// is checked here.
void GameManager::DecorationChange(int index, int stage)
{
    _stageDatas[stage]->DecorationChange(index);
    _instanceData[stage].stageDecoration = index;
    Engine::Prefs::SetInt(StageKey(stage, "_stageDecoration"), index);
    if (stage != _stageIndex)
        return;
    // Set before the event, so listeners that read it see the new value. Saving copies this field
    // into the record, so leaving it stale would undo the choice at the next save.
    _stageDecoration = index;
    StageDecorationChange.Raise();
    SetBoostObject(_stageIndex);
}

void GameManager::DecorationChangeAll(int index)
{
    for (int stage = 0; stage < _stageDatas.Count(); ++stage)
        DecorationChange(index, stage);
}

void GameManager::PlayStartEffect(int /*count*/, bool isUseTween)
{
    if (const auto pools = Singletons::objectPoolManager)
    {
        Engine::Object& star = pools->PopFromPool(UIEffectType::Star, Engine::kZero);
        // A pooled star may still have a tween from its last use, which would fight the new one
        // over the scale; it is ended before the scale is reset to zero.
        Engine::Tweens::Kill(star);
        star.SetLocalScale(Engine::kZero);
        Engine::Tweens::Scale(star, Engine::kOne, kStarPopSeconds);
    }
    // Takes the bar to the share of the latest recount, whether or not a star could be shown.
    if (const auto ui = Singletons::uiManager; ui && ui->progressUI)
        ui->progressUI->SetProgress(_stageProgress, isUseTween, 0);
}
