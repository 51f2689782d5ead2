// The timed ad offers: a boost pad on the floor, a boost button on the HUD and the ad mode of one upgrade pad, each
// put in front of the player at intervals by an endless routine. Taking an offer is the interface's and the pads'.
#include "engine/core/random.h"
#include "engine/device/prefs.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/areas/boost_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"
#include "game/interface/guide_manager.h"
#include "game/interface/ui_manager.h"
#include "game/stations/money_area.h"

#include <glm/geometric.hpp>

#include <array>

namespace
{

/// The first stage makes offers once more build steps than this are done.
constexpr int kOfferProgressIndex = 3;
// Marks in the device preferences that the first floor pad has been handled; under another key it
// would count as not yet shown.
constexpr std::string_view kFloorGuideKey = "FloorADObjectGuide";

// What ChooseFloorPad draws between. Each kind stands for one of the stage's pad lists.
enum class PadKind
{
    Money,
    Speed,
    Capacity,
};

/// How many entries each kind puts into the draw.
constexpr int kMoneyWeight = 3;
constexpr int kSpeedWeight = 5;
constexpr int kCapacityWeight = 2;

// False for any pad that is not a money pad, because the cast then gives null, and also for a
// money pad without a money area.
bool HasEmptyPile(const BoostArea& pad)
{
    const auto* money = dynamic_cast<const MoneyBoostArea*>(&pad);
    return money && money->moneyArea && money->moneyArea->Money().IsEmpty();
}

/// The pad of `pads` nearest to `from`; the earlier one wins a tie.
Engine::Ref<BoostArea> Nearest(const Engine::List<Engine::Ref<BoostArea>>& pads, Engine::Vec3 from, bool isMoney)
{
    Engine::Ref<BoostArea> nearest;
    float best = 0;
    for (const auto& pad : pads)
    {
        // Money pads whose pile still holds money are passed over; the other kinds need only
        // exist.
        if (!pad || (isMoney && !HasEmptyPile(*pad)))
            continue;
        const float distance = glm::distance(pad->Transform().Position(), from);
        // The first candidate is taken through the `!nearest` test, so the starting value of
        // `best` is never compared.
        if (!nearest || distance < best)
        {
            nearest = pad;
            best = distance;
        }
    }
    return nearest;
}

// Adds the counts of all kinds as equals: 30 of one and 20 of another make 50. An empty cost gives
// 0.
int CostSum(const CostMap& cost)
{
    int sum = 0;
    for (const auto& [kind, count] : cost)
        sum += count;
    return sum;
}

} // namespace

void GameManager::StartOffers()
{
    StartRoutine(kADObjectCheck, ADObjectCheck());
    StartRoutine(kBoostADUICheck, BoostADUICheck());
    StartRoutine(kUpgradeAreaADCheck, UpgradeAreaADCheck());
}

// The new routine begins with OfferWait, so the next pad comes only after a full interval.
void GameManager::RestartADObjectCheck()
{
    StopRoutine(kADObjectCheck);
    StartRoutine(kADObjectCheck, ADObjectCheck());
}

// Later stages pass without a look at their progress; the first stage needs a progress index of 4
// or more.
bool GameManager::IsOfferTime() const
{
    return _stageIndex > 0 || _instanceData[_stageIndex].progressIndex > kOfferProgressIndex;
}

// Shared start of each pass in the three offer routines. Because of it, a `continue` there means
// waiting a full interval again rather than spinning. The conditions are checked before the timed
// wait, not after it.
Engine::Routine GameManager::OfferWait(float seconds)
{
    co_await Engine::While([this] { return isLoading; });
    co_await Engine::Until([this] { return IsOfferTime(); });
    co_await Yielders::WaitForSeconds(seconds);
}

// A weighted draw over the kinds that can be offered right now, followed by the pad of that kind
// nearest to the player. Empty when no kind qualifies.
Engine::Ref<BoostArea> GameManager::ChooseFloorPad() const
{
    const Stage& stage = CurStageData();
    std::array<PadKind, kMoneyWeight + kSpeedWeight + kCapacityWeight> draw{};
    int entries = 0;
    const auto add = [&](PadKind kind, int weight) {
        for (int k = 0; k < weight; ++k)
            draw[entries++] = kind;
    };
    // Only asks whether a money pad with an empty pile exists, so the point measured from does not
    // matter.
    if (Nearest(stage.moneyADBoostArea, Engine::kZero, true))
        add(PadKind::Money, kMoneyWeight);
    // A factor of exactly 1 means no speed boost is running; a pad is not offered on top of one.
    if (!stage.playerSpeedADBoostArea.IsEmpty() && _playerMoveSpeedBoost == 1)
        add(PadKind::Speed, kSpeedWeight);
    if (!stage.playerCapacityADBoostArea.IsEmpty() && _playerCapacityBoost == 1)
        add(PadKind::Capacity, kCapacityWeight);
    if (entries == 0)
        return {};

    // Only the first `entries` slots are filled. With all three kinds there are 10, giving speed 5
    // in 10; while a speed boost runs, 5 remain, giving money 3 in 5 and capacity 2 in 5.
    const PadKind kind = draw[Engine::Random::Range(0, entries)];
    const Engine::Vec3 from = Player().Transform().Position();
    switch (kind)
    {
    case PadKind::Money: return Nearest(stage.moneyADBoostArea, from, true);
    case PadKind::Speed: return Nearest(stage.playerSpeedADBoostArea, from, false);
    case PadKind::Capacity: break;
    }
    return Nearest(stage.playerCapacityADBoostArea, from, false);
}

void GameManager::ShowFirstFloorPad(BoostArea& pad)
{
    // Once per installation, and only while the first stage's tutorial still has steps.
    if (Engine::Prefs::HasKey(kFloorGuideKey) && Engine::Prefs::GetBool(kFloorGuideKey))
        return;
    // Written before the guide is looked at, so the first pad uses up the one chance even if the
    // conditions below are not met.
    Engine::Prefs::SetBool(kFloorGuideKey, true);
    const auto guide = Singletons::guideManager;
    const auto data = guide ? guide->DataRef() : nullptr;
    if (_stageIndex == 0 && data && !data->StageGuide().IsEmpty() &&
        guide->GuideIndex() < data->StageGuide()[0].guide.Count())
        StartCameraMove(&pad.Owner());
}

// Keeps to one pad at a time: after showing it, the routine waits until the pad is inactive or
// gone before the next interval starts. It does not hide the pad itself.
Engine::Routine GameManager::ADObjectCheck()
{
    for (;;)
    {
        co_await OfferWait(adObjectCheckTimer);
        const Engine::Ref<BoostArea> pad = ChooseFloorPad();
        if (!pad)
            continue;
        pad->Owner().SetActive(true);
        ShowFirstFloorPad(*pad);
        co_await Engine::While([pad] { return pad && pad->Owner().IsActive(); });
    }
}

Engine::Routine GameManager::BoostADUICheck()
{
    for (;;)
    {
        co_await OfferWait(adBoostUICheckTimer);

        const auto ui = Singletons::uiManager;
        if (!ui)
            continue;
        std::array<Engine::Ref<Engine::Object>, 3> buttons;
        int count = 0;
        // Worker boosts are offered only when there are workers to profit and that boost is not
        // already running.
        if (_workerCapacityBoost == 1 && _workerCount > 0 && ui->workerCapacityBoost.adButton)
            buttons[count++] = ui->workerCapacityBoost.adButton;
        if (_workerMoveSpeedBoost == 1 && _workerCount > 0 && ui->workerMoveSpeedBoost.adButton)
            buttons[count++] = ui->workerMoveSpeedBoost.adButton;
        if (_playerPriceUpBoost == 1 && ui->playerPriceUpBoost.adButton)
            buttons[count++] = ui->playerPriceUpBoost.adButton;
        if (count == 0)
            continue;

        const Engine::Ref<Engine::Object> button = buttons[Engine::Random::Range(0, count)];
        // From here the offer ends in one of two ways, by the button being hidden elsewhere or by
        // the tween running out. The wait below ends on either.
        button->SetActive(true);
        // The timer runs out whether or not the button was taken meanwhile.
        Engine::Tweens::Value(*this, 0, 1, adBoostUIRemainTimer, [](float) {}).OnComplete([button] {
            if (button)
                button->SetActive(false);
        });
        co_await Engine::While([button] { return button && button->IsActive(); });
    }
}

// Offers the ad mode on the active upgrade pad with the highest total cost, for a fixed time.
Engine::Routine GameManager::UpgradeAreaADCheck()
{
    for (;;)
    {
        co_await OfferWait(adUpgradeAreaCheckTimer);

        Engine::Ref<UpgradeArea> chosen;
        int most = 0;
        for (const auto& pad : _upgradeAreas)
        {
            if (!pad || !pad->Owner().IsActiveInScene())
                continue;
            const int sum = CostSum(pad->upgradeCost);
            // Strictly greater, starting from 0, so a pad that costs nothing is never chosen and
            // the earlier pad wins a tie: of sums 50, 120 and 120 the second pad is taken.
            if (sum > most)
            {
                chosen = pad;
                most = sum;
            }
        }
        if (!chosen)
            continue;

        chosen->ShowAdMode(true);
        co_await Yielders::WaitForSeconds(adUpgradeAreaRemainTimer);
        // When the time is up while the player stands on the pad, the ad mode stays until they
        // leave, so it does not change under them.
        co_await Engine::While([chosen] { return chosen && chosen->enterPlayer; });
        // Checked again because the pad may have gone during the waits.
        if (chosen)
            chosen->ShowAdMode(false);
    }
}
