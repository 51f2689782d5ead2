#include "tools/drive/built_in_player.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/guide_manager.h"
#include "game/interface/ui_manager.h"
#include "game/stations/goods_table.h"
#include "game/stations/node.h"
#include "game/stations/table.h"
#include "tools/drive/arguments.h"
#include "tools/drive/built_in_player_errands.h"
#include "tools/drive/built_in_player_ledger.h"
#include "tools/drive/built_in_player_scene.h"
#include "tools/drive/built_in_player_steering.h"
#include "tools/drive/built_in_player_travel.h"
#include "tools/drive/reports.h"
#include "tools/drive/run.h"
#include "tools/drive/walker.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Drive
{
namespace
{

using namespace Engine;

/// Seconds of walking without getting anywhere before the player tries something else.
constexpr double kStuckSeconds = 2.5;
constexpr std::string_view kLimitPrefix = "limit=";
constexpr double kClockSlack = 1e-6;
/// How far from a place the player steps off it, and for how long at most.
constexpr float kStepOffMetres = 2;
constexpr double kStepOffSeconds = 1.5;
/// Seconds after the goal in which collected bills still in the air land.
constexpr double kSettleSeconds = 1;
constexpr double kMinuteSeconds = 60;
/// Seconds for which an open popup's ad is asked for before the popup is closed instead.
constexpr double kAdAskSeconds = 3;
/// Seconds between two taps of the screen's boost buttons.
constexpr double kHudBoostSeconds = 60;

int Whole(std::string_view text, std::string_view what)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < 0)
        throw std::runtime_error(fmt::format("expected a count for {}, found \"{}\"", what, text));
    return number;
}

bool IsShown(const Ref<Object>& object)
{
    return object && object->IsActiveInScene();
}

/// Whether a pad's target stands, or the pad, still shown, has been paid in full and is building it.
template <class Pad>
bool IsBought(const Pad& pad, bool isTargetShown)
{
    if (isTargetShown)
        return true;
    if (!pad.Owner().IsActiveInScene())
        return false;
    int remaining = 0;
    for (const auto& [kind, count] : pad.curCost)
        remaining += std::max(count, 0);
    return remaining == 0;
}

/// Every build, grade, level and hire of the current stage, summed; each purchase raises it by one.
int PurchaseCount()
{
    GameManager& game = *Singletons::gameManager;
    int count = 0;
    for (const Ref<Node>& node : game.Nodes())
        if (node)
            count += node->grade >= 0 ? node->grade + 1 : node->createArea && IsBought(*node->createArea, false);
    for (const Ref<TableCreateArea>& pad : game.TableCreateAreas())
        count += pad && IsBought(*pad, !pad->createTables.IsEmpty() && pad->createTables[0] &&
                                           pad->createTables[0]->Owner().IsActiveInScene());
    for (const Ref<DoorCreateArea>& pad : game.DoorCreateAreas())
        count += pad && IsBought(*pad, IsShown(pad->door));
    for (const Ref<HRUpgradeAreaOpenArea>& pad : game.HRUpgradeAreaOpenAreas())
        count += pad && IsBought(*pad, pad->hrUpgradeArea && pad->hrUpgradeArea->Owner().IsActiveInScene());
    for (const Ref<PlayerUpgradeAreaOpenArea>& pad : game.PlayerUpgradeAreaOpenArea())
        count += pad && IsBought(*pad, pad->playerUpgradeArea && pad->playerUpgradeArea->Owner().IsActiveInScene());
    for (const Ref<GoodsTableCreateArea>& pad : game.GoodsTableCreateAreas())
        count += pad && IsBought(*pad, pad->createGoodsTable && pad->createGoodsTable->Owner().IsActiveInScene());
    return count + game.PlayerMaxCountLevel() + game.PlayerMoveSpeedLevel() + game.PlayerPriceUpLevel() +
           game.WorkerCount() + game.WorkerMaxCountLevel() + game.WorkerMoveSpeedLevel();
}

bool IsStageDone()
{
    return Singletons::gameManager->StageProgress() >= 1;
}

int GuideIndex()
{
    const GuideManager* guide = Singletons::guideManager.Get();
    return guide ? guide->GuideIndex() : 0;
}

bool IsPlayable()
{
    const GameManager* game = Singletons::gameManager.Get();
    return !IsLoading() && game && !game->isLoading && game->PlayerRef();
}

/// Whether a floor pad's boost popup shows: it holds the stick too, though it is not counted among the open popups.
bool IsFloorBoostShown(const UIManager& ui)
{
    return std::ranges::any_of(std::array{ui.moneyBoostUI, ui.playerMoveSpeedBoostUI, ui.playerCapacityBoostUI},
                               [](const Ref<Object>& popup) { return popup && popup->IsActiveInScene(); });
}

/// The close button of an open popup, if one shows: a button named "Close".
bool HasShownClose(const Object& object)
{
    if (!object.IsActiveInScene())
        return false;
    if (object.Name() == "Close")
        return true;
    for (const Object& child : object.Children())
        if (HasShownClose(child))
            return true;
    return false;
}

/// Whether one of the boost popups that the screen's boost buttons open shows.
bool IsBoostPopupShown()
{
    const Ref<Object> popups = Scene::Find("Interface/Boosts");
    return popups && HasShownClose(*popups);
}

/// Whether the welcome-back popup shows. It opens without being counted among the popups, and shows its buttons
/// only after a moment, which a person waits for.
bool IsWelcomeBackShown(const UIManager& ui)
{
    return ui.offlineRewardUI && ui.offlineRewardUI->IsActiveInScene();
}

/// The button of an open popup to tap: the one named "Close", or with `asksAd` its "Ad" beside it, which asks for
/// the popup's reward by a rewarded video.
/// The close button of a screen that covers the cafe and is no popup: the settings, the stage list or the world map
/// (which a trip to the next cafe taps through before this is asked).
std::optional<Vec2> ScreenClose()
{
    for (const std::string_view path : {"Interface/Settings", "Interface/StageList", "Interface/WorldMap"})
    {
        const Ref<Object> screen = Scene::Find(path);
        if (!screen || !screen->IsActiveInScene())
            continue;
        std::optional<Vec2> found;
        Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
            if (!found && object.Name() == "Close" && object.Path().starts_with(path))
                found = ButtonPoint(object);
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<Vec2> PopupButton(bool asksAd)
{
    if (const std::optional<Vec2> close = ScreenClose())
        return close;
    const UIManager* ui = Singletons::uiManager.Get();
    // The boosts' popups and the welcome back open without being counted among the popups.
    if (!ui ||
        (ui->OpenPopupCount() == 0 && !IsFloorBoostShown(*ui) && !IsBoostPopupShown() && !IsWelcomeBackShown(*ui)))
        return std::nullopt;
    std::optional<Vec2> found;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        if (found || object.Name() != "Close")
            return;
        if (asksAd && object.Parent())
            if (const Ref<Object> ad = object.Parent()->Find("Ad"))
                found = ButtonPoint(*ad);
        if (!found)
            found = ButtonPoint(object);
    });
    return found;
}

bool IsHouseAdPart(const Object& object, std::string_view name)
{
    return object.Name() == name && object.Parent() && object.Parent()->Name() == "HouseAd";
}

/// Whether the house ad network's card is up (`watching`), and its close button once the countdown is over.
std::optional<Vec2> WatchedAdClose(bool& watching)
{
    watching = false;
    bool isCounting = false;
    std::optional<Vec2> close;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        isCounting = isCounting || IsHouseAdPart(object, "Countdown");
        if (!IsHouseAdPart(object, "AdClose") || !object.Get<Button>())
            return;
        watching = true;
        close = ButtonPoint(object);
    });
    return isCounting ? std::nullopt : close;
}

/// Counts the purchases as they happen, and the longest wait for one.
class PurchaseWatch
{
public:
    /// At the start, and in each cafe entered.
    void Start()
    {
        _last = PurchaseCount();
        _lastTime = Time::Real();
        _stageLongestWait = 0;
    }

    void Look()
    {
        const int now = PurchaseCount();
        if (now > _last)
        {
            _made += now - _last;
            _longestWait = std::max(_longestWait, Time::Real() - _lastTime);
            _stageLongestWait = std::max(_stageLongestWait, Time::Real() - _lastTime);
            fmt::print(stderr, "play: {:.2f} s, purchase {} after {:.1f} s\n", Time::Real(), _made,
                       Time::Real() - _lastTime);
            _lastTime = Time::Real();
        }
        _last = now;
    }

    int Made() const { return _made; }
    double LongestWait() const { return _longestWait; }
    /// The longest wait in the cafe being played.
    double StageLongestWait() const { return _stageLongestWait; }

private:
    int _last = 0;
    int _made = 0;
    double _lastTime = 0;
    double _longestWait = 0;
    double _stageLongestWait = 0;
};

class Pursuit
{
public:
    Pursuit(Run& run, const PlayGoal& goal) : _run(run), _goal(goal), _steering(run), _errands(goal.watchesAds) {}

    /// Plays until the goal is met, or the limit; true when it was met.
    bool Play()
    {
        const double deadline = Time::Real() + _goal.limitSeconds;
        bool isStarted = false;
        if (IsPlayable())
        {
            _purchases.Start();
            _ledger.Start();
            isStarted = true;
            if (IsMet())
                return true;
        }
        // A finger that an earlier command left down would steer meanwhile.
        _run.Release();
        while (true)
        {
            if (IsPlayable())
            {
                if (!isStarted)
                {
                    _purchases.Start();
                    _ledger.Start();
                    isStarted = true;
                }
                _purchases.Look();
                _ledger.Look();
                if (IsMet())
                {
                    Stop(true);
                    return true;
                }
            }
            // Frames are not an exact fraction of a second: the last one may land a hair short.
            if (Time::Real() >= deadline - kClockSlack)
            {
                Stop(false);
                return false;
            }
            if (!IsPlayable())
            {
                _errand.reset();
                _steering.Stand();
                continue;
            }
            // An ad that was asked for is watched to the end, then closed.
            if (IsNewStage() || WatchAd() || TravelOn() || AnswerPopup() || TapHudBoost())
                continue;
            Step();
        }
    }

    /// A popup holds the stick: it is closed first, or, watching ads, asked for what it offers; one whose ad never
    /// comes is closed after a while. True on the frame of a tap.
    bool AnswerPopup()
    {
        const bool asksAd = _goal.watchesAds && Time::Real() - _popupSince < kAdAskSeconds;
        const std::optional<Vec2> button = PopupButton(asksAd);
        if (!button)
        {
            _isPopupUp = false;
            // The welcome back covers the cafe until its buttons show.
            const UIManager* ui = Singletons::uiManager.Get();
            if (ui && IsWelcomeBackShown(*ui))
            {
                _steering.Stand();
                return true;
            }
            return false;
        }
        if (!_isPopupUp)
            _popupSince = Time::Real();
        _isPopupUp = true;
        _steering.Stand();
        _run.Press(*button);
        _run.Release();
        return true;
    }

    /// Each cafe finished on the way, with its minutes of game time, and the one played last so far.
    Json Stages() const
    {
        Json stages = _stages;
        if (_stage >= 0)
            stages.push_back(StageReport());
        return stages;
    }

    /// The cafe being played: its number, its minutes of game time so far and its longest wait for a purchase.
    Json StageReport() const
    {
        return {{"stage", _stage},
                {"minutes", std::round((Time::Real() - _stageStart) / kMinuteSeconds * 10) / 10},
                {"longestWait", std::round(_purchases.StageLongestWait() * 10) / 10}};
    }

    const PurchaseWatch& Purchases() const { return _purchases; }
    const Ledger& Money() const { return _ledger; }

private:
    /// Watching ads, the boosts that the screen offers beside the stick are taken now and then: true on the frame
    /// of a tap.
    bool TapHudBoost()
    {
        if (!_goal.watchesAds || Time::Real() < _nextHudBoost)
            return false;
        const Ref<Object> buttons = Scene::Find("Interface/Hud/BoostButtons");
        if (!buttons || !buttons->IsActiveInScene())
            return false;
        for (const Object& child : buttons->Children())
            if (const std::optional<Vec2> point = ButtonPoint(child))
            {
                _nextHudBoost = Time::Real() + kHudBoostSeconds;
                _steering.Lift();
                _run.Press(*point);
                _run.Release();
                return true;
            }
        return false;
    }

    /// True while an ad's card is up: it stands still, and taps the card's close button once the countdown is over.
    bool WatchAd()
    {
        bool isWatching = false;
        const std::optional<Vec2> close = WatchedAdClose(isWatching);
        if (!isWatching)
            return false;
        _steering.Stand();
        if (close)
        {
            _run.Press(*close);
            _run.Release();
        }
        return true;
    }

    /// True on the first playable frame of another cafe: the counts start again there, so that the ledger balances
    /// within one cafe and the trip is no wait for a purchase.
    bool IsNewStage()
    {
        const int stage = Singletons::gameManager->StageIndex();
        if (stage == _stage)
            return false;
        // Bills that were flying to the wallet when the last cafe closed land first.
        if (_stage >= 0 && !_arrival)
            _arrival = Time::Real();
        if (_arrival && Time::Real() - *_arrival < kSettleSeconds)
        {
            _steering.Stand();
            return true;
        }
        _arrival.reset();
        if (_stage >= 0)
        {
            _stages.push_back(StageReport());
            _purchases.Start();
            _ledger.Start();
        }
        _stage = stage;
        _stageStart = Time::Real();
        _tripStart.reset();
        _errand.reset();
        _stepOff.reset();
        _steering.Stand();
        return true;
    }

    /// With every cafe to finish, one frame on the way to the next once this one is done: true while on the way.
    bool TravelOn()
    {
        if (_goal.kind != PlayGoal::Kind::All || !IsStageDone() || !Travel::IsNextStageWaiting())
            return false;
        _errand.reset();
        // The bills still flying to the wallet land first: the next cafe's counts start from a settled wallet.
        if (!_tripStart)
            _tripStart = Time::Real();
        if (!_ledger.IsBalanced() && Time::Real() - *_tripStart < kSettleSeconds)
        {
            _steering.Stand();
            _purchases.Look();
            _ledger.Look();
            return true;
        }
        if (const std::optional<Vec2> tap = _travel.NextTap())
        {
            _steering.Lift();
            _run.Press(*tap);
            _run.Release();
        }
        else
            _steering.Stand();
        return true;
    }

    bool IsMet() const
    {
        switch (_goal.kind)
        {
        case PlayGoal::Kind::Guide: return GuideIndex() >= _goal.count;
        case PlayGoal::Kind::Purchases: return _purchases.Made() >= _goal.count;
        case PlayGoal::Kind::Stage: return IsStageDone();
        case PlayGoal::Kind::All: {
            // Only the last cafe done, and every one before it, counts.
            GameManager& game = *Singletons::gameManager;
            const auto& records = game.InstanceData();
            const bool isEachDone =
                std::ranges::all_of(records, [](const InstanceSaveData& record) { return record.stageProgress >= 1; });
            return IsStageDone() && game.StageIndex() + 1 >= game.StageDatas().Count() && isEachDone;
        }
        }
        return false;
    }

    /// Lifts the thumb and counts what that frame brought. With `settles`, also lets the bills that fly to the
    /// wallet land, for a moment at most, so that the answer finds every bill in its place.
    void Stop(bool settles)
    {
        _steering.Lift();
        if (!IsPlayable())
            return;
        _purchases.Look();
        _ledger.Look();
        for (const double until = Time::Real() + kSettleSeconds;
             settles && !_ledger.IsBalanced() && Time::Real() < until;)
        {
            _steering.Stand();
            _purchases.Look();
            _ledger.Look();
        }
    }

    /// A floor point a little way from `spot`, on the player's side of it.
    static Vec3 StepOffPoint(Vec3 spot)
    {
        const Vec3 player = Singletons::gameManager->PlayerRef()->Owner().Position();
        Vec3 away = player - spot;
        away.y = 0;
        away = glm::length(away) > kStepOffMetres / 10 ? glm::normalize(away) : Vec3(1, 0, 0);
        return spot + away * kStepOffMetres;
    }

    /// One frame of the current errand, choosing one first if there is none.
    void Step()
    {
        if (_stepOff)
        {
            if (_steering.StepTowards(*_stepOff) || Time::Real() > _stepOffUntil)
                _stepOff.reset();
            return;
        }
        if (_errand && GuideIndex() != _errandGuideIndex)
            _errand.reset();
        if (!_errand)
        {
            _errand = _errands.Choose();
            _errandGuideIndex = GuideIndex();
            _standingSince.reset();
            _steering.Forget();
            // The game logs only its errors; what the player is about goes beside them, to follow a stall.
            if (_errand->kind != Errand::Kind::Idle)
                fmt::print(stderr, "play: {:.2f} s, guide step {}: {} at {}\n", Time::Real(), GuideIndex(),
                           NameOf(_errand->kind), _errand->place ? _errand->place->Path() : std::string());
        }

        Errand& errand = *_errand;
        if (!errand.place || !errand.place->IsActiveInScene() || errand.isOver())
        {
            EndOver(errand);
            return;
        }
        if (!_steering.StepTowards(errand.spot))
        {
            _standingSince.reset();
            if (_steering.StuckSeconds() > kStuckSeconds)
            {
                // The thumb lifts, so that the next errand starts its own count of standing still.
                _errands.Rest(errand.place);
                _errand.reset();
                _steering.Stand();
            }
            return;
        }
        if (!_standingSince)
            _standingSince = Time::Real();
        if (errand.tapThere)
            if (const std::optional<Vec2> point = errand.tapThere())
            {
                _steering.Lift();
                _run.Press(*point);
                _run.Release();
                return;
            }
        if (Time::Real() - *_standingSince > errand.patience)
        {
            // Something else first. A place that did nothing for a while is left alone for a bit, and the player
            // steps off it, so that on coming back it steps into its trigger anew.
            if (errand.kind != Errand::Kind::Idle)
                LeaveAlone(errand);
            _errand.reset();
        }
    }

    /// Ends an errand that is over, or whose place has gone.
    void EndOver(const Errand& errand)
    {
        // A pad still shown when its errand ends has stopped asking for money, and offers an ad: the player steps
        // off it, as one does who does not want to watch one.
        if (errand.kind == Errand::Kind::Buy && errand.place && errand.place->IsActiveInScene())
            LeaveAlone(errand);
        _errand.reset();
        _steering.Stand();
    }

    /// The errand's place is left alone for a while, and the player steps off it.
    void LeaveAlone(const Errand& errand)
    {
        _errands.Rest(errand.place);
        _stepOff = StepOffPoint(errand.spot);
        _stepOffUntil = Time::Real() + kStepOffSeconds;
    }

    Run& _run;
    const PlayGoal& _goal;
    Steering _steering;
    Errands _errands;
    PurchaseWatch _purchases;
    Ledger _ledger;
    std::optional<Errand> _errand;
    int _errandGuideIndex = 0;
    std::optional<double> _standingSince;
    std::optional<Vec3> _stepOff;
    double _stepOffUntil = 0;
    bool _isPopupUp = false;
    double _popupSince = 0;
    double _nextHudBoost = 0;
    Travel _travel;
    std::optional<double> _tripStart;
    std::optional<double> _arrival;
    int _stage = -1;
    double _stageStart = 0;
    Json _stages = Json::array();
};

} // namespace

PlayGoal PlayGoal::Read(Arguments& arguments)
{
    PlayGoal goal;
    const std::string_view name = arguments.Word();
    if (name.starts_with("guide="))
        goal = {.kind = Kind::Guide, .count = Whole(name.substr(6), "guide")};
    else if (name.starts_with("purchases="))
        goal = {.kind = Kind::Purchases, .count = Whole(name.substr(10), "purchases")};
    else if (name == "stage")
        goal.kind = Kind::Stage;
    else if (name == "all")
        goal.kind = Kind::All;
    else
        throw std::runtime_error(fmt::format("expected guide=N, purchases=N, stage or all, found \"{}\"", name));

    while (!arguments.IsEmpty())
    {
        const std::string_view word = arguments.Word();
        if (word == "ads")
            goal.watchesAds = true;
        else if (word.starts_with(kLimitPrefix))
        {
            Arguments seconds(word.substr(kLimitPrefix.size()));
            goal.limitSeconds = seconds.Number(0);
        }
        else
            throw std::runtime_error(fmt::format("expected ads or limit=S, found \"{}\"", word));
    }
    return goal;
}

Json Play(Run& run, const PlayGoal& goal)
{
    Pursuit player(run, goal);
    const bool isMet = player.Play();

    Json answer = ReportState();
    answer["purchases"] = player.Purchases().Made();
    answer["longestWait"] = std::round(player.Purchases().LongestWait() * 1000) / 1000;
    answer["ledger"] = player.Money().Report();
    if (goal.kind == PlayGoal::Kind::All)
        answer["stages"] = player.Stages();
    if (!isMet)
    {
        // The command's answer is ok unless it says otherwise.
        answer["ok"] = false;
        answer["error"] = fmt::format("the goal was not met within {} seconds", goal.limitSeconds);
    }
    return answer;
}

} // namespace Drive
