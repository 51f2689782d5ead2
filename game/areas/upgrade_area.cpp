/*
 * Raises a built station by one grade at a time, for a price or for a rewarded ad. PriceSetting
 * copies the next grade's price into upgradeCost, which the base pad pays down; FinishingStep then
 * raises the grade, and CompletionStep shows it and, after the camera's glance, has NextGradeStep
 * price the following one. The ad path ends in Reward, which goes through the same raise and show.
 * Between the raise and the next price _isShowPending keeps the target closed, while _pricedGrade
 * lets OnEnable and Update notice a grade that was changed elsewhere.
 */
#include "game/areas/upgrade_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/ads/ads_helper.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/interface/guide_step.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/node.h"
#include "game/stations/package_table.h"

#include <array>

using namespace Engine;
using UIObjects::SetShown;

namespace
{

/// The routines of a kind of station, in the order of the node kinds: coffee machine, package table, counter,
/// drive-through counter.
struct Kind
{
    RoutineName payRoutine;
    RoutineName adRoutine;
};

constexpr std::array<Kind, 4> kKinds{{
    {"UpgradeCoffeeMachine", "ChargeUpgradeCoffeeMachineAD"},
    {"UpgradePackageTable", "ChargeUpgradePackageTableAD"},
    {"UpgradeCounter", "ChargeUpgradeCounterAD"},
    {"UpgradeDriveCarCounter", "ChargeUpgradeDriveCarCounterAD"},
}};

constexpr RoutineName kChangeADAreaCoroutine = "ChangeADAreaCoroutine";

// PriceEntries returns a reference, so the empty price has to be an object that outlives the call.
const List<CostItem> kNoPrice;

void SetGaugeAt(const Ref<Object>& gauge, float value)
{
    if (!gauge)
        return;
    // A tween still running on the gauge would overwrite the scale set below.
    Tweens::Kill(*gauge);
    Vec3 scale = gauge->LocalScale();
    scale.y = value;
    gauge->SetLocalScale(scale);
}

} // namespace

void UpgradeArea::Fields(FieldList& fields)
{
    PayArea::Fields(fields);
    fields("_node", _node);
    fields("costObject", costObject);
    fields("adObject", adObject);
    fields("adSlide", adSlide);
    fields("_upgradeIconRenderer", _upgradeIconRenderer);
    fields("_upgradeIconRenderer2", _upgradeIconRenderer2);
}

Node* UpgradeArea::TypedNode() const
{
    return _station.Typed();
}

const StationData* UpgradeArea::Data() const
{
    return _station.Data();
}

bool UpgradeArea::IsStationMissing() const
{
    return _station.IsStationMissing();
}

// Price entries are indexed by grade: with four entries a station at grade 2 can still go to 3,
// while grade 3 is the last. Fewer than two entries offer no upgrade at all.
bool UpgradeArea::HasNextGrade() const
{
    const Node* node = TypedNode();
    const StationData* data = Data();
    return node && data && data->cost.Count() >= 2 && node->grade + 1 < data->cost.Count();
}

void UpgradeArea::SetStationLevel(int level) const
{
    _station.SetStationLevel(level);
}

const List<CostItem>& UpgradeArea::PriceEntries() const
{
    const Node* node = TypedNode();
    const StationData* data = Data();
    if (!node || !data)
        return kNoPrice;
    // An unbuilt station shows the price of its first upgrade.
    const int entry = std::max(1, node->grade + 1);
    return data->cost.HasIndex(entry) ? data->cost[entry].cost : kNoPrice;
}

// Closed for an unbuilt station (grade below 0), and also from the moment a grade is raised until
// NextGradeStep runs, because upgradeCost does not hold the following price until then.
bool UpgradeArea::IsTargetOpen() const
{
    const Node* node = TypedNode();
    return node && node->grade >= 0 && HasNextGrade() && !_isShowPending;
}

RoutineName UpgradeArea::PayRoutineName() const
{
    return kKinds[static_cast<size_t>(_station.kind)].payRoutine;
}

void UpgradeArea::Awake()
{
    PayArea::Awake();
    if (_node)
    {
        // Has to come before PriceSetting, which finds the node and its price through _station and
        // would otherwise leave the price empty.
        _station.Take(*_node);
    }
    PriceSetting();
}

void UpgradeArea::ResetGauge()
{
    SetGaugeAt(slide, 0);
}

void UpgradeArea::FillPrice()
{
    upgradeCost.Clear();
    for (const CostItem& entry : PriceEntries())
        upgradeCost.Set(entry.itemType, entry.itemCount);
    if (const Node* node = TypedNode())
        _pricedGrade = node->grade;
}

void UpgradeArea::Leave()
{
    ReleaseClaim();
    Owner().SetActive(false);
}

void UpgradeArea::PriceSetting()
{
    upgradeCost.Clear();
    if (TypedNode())
    {
        _pricedGrade = TypedNode()->grade;
        if (!HasNextGrade())
        {
            ResetGauge();
            Leave();
            return;
        }
        FillPrice();
        WritePriceText();
    }
    ResetGauge();
}

void UpgradeArea::OnEnable()
{
    PayArea::OnEnable();
    SetGaugeAt(adSlide, 0);
    ShowAdMode(false);
    // A show that a hiding cut short is left to the grade that the node shows.
    _isShowPending = false;
    // The station may have changed grade while the pad was away.
    if (const Node* node = TypedNode(); node && node->grade != _pricedGrade)
        PriceSetting();
}

void UpgradeArea::ShowAdMode(bool isOn)
{
    _isADArea = isOn;
    SetShown(adObject, isOn);
    SetShown(adSlide, isOn);
    SetShown(costObject, !isOn);
    SetShown(slide, !isOn);
}

void UpgradeArea::OnTriggerExit(Object& other)
{
    PayArea::OnTriggerExit(other);
    // Once the ad has been asked for, the gauge stays full when the player steps off; Reward
    // shrinks it instead.
    if (other.Name().find("Player") == std::string::npos || adCharge || !adSlide)
        return;
    Tweens::Kill(*adSlide);
    Tweens::Scale(*adSlide, Axis::Y, 0, kAdGaugeShrinkSeconds);
}

void UpgradeArea::Update()
{
    if (IsStationMissing())
    {
        Leave();
        return;
    }
    // A grade set from outside, by a build at a higher grade or a restore, prices the grade that stands.
    if (const Node* node = TypedNode(); node && !_isShowPending && node->grade != _pricedGrade)
        PriceSetting();
}

bool UpgradeArea::StartOtherRun()
{
    // Returning false lets the base pad go on to the normal payment, so ad mode replaces it only
    // while the ad icon is really switched on.
    if (!_isADArea || !adObject || !adObject->IsActive())
        return false;
    StartRoutine(kKinds[static_cast<size_t>(_station.kind)].adRoutine, AdHold());
    return true;
}

void UpgradeArea::RaiseGrade()
{
    Node& node = *TypedNode();
    // The cashier's tutorial step is taken before the save that follows, so that it is kept with the grade.
    _isGuideStepTaken = _station.kind == StationSpot::kCounter && IsGuideAt(GuideStep::HireCashier);
    if (_isGuideStepTaken)
        Singletons::gameManager->GuideInActiveEvent.Raise();
    node.grade += 1;
    SetStationLevel(node.grade);
    // Left one behind on purpose. Going from grade 1 to 2, the node says 2 and this says 1, so if
    // the pad is hidden before the show ends, OnEnable sees the difference and prices the next
    // grade.
    _pricedGrade = node.grade - 1;
    _isShowPending = true;
    if (_isGuideStepTaken)
        Singletons::analyticsManager->HireCounter();
}

// Runs as soon as the last unit is paid, since FinishesWhenPaid is true; the visible part waits
// for CompletionStep.
void UpgradeArea::FinishingStep()
{
    RaiseGrade();
}

void UpgradeArea::CompletionStep(LastUnit /*last*/)
{
    ApplyGrade();
}

void UpgradeArea::ApplyGrade()
{
    Node& node = *TypedNode();
    const int grade = node.grade;
    HoldCamera();
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    // The grade is already raised here, so it indexes the new model and the one before it is the
    // model to hide. A grade without a model of its own keeps the present one.
    const List<Ref<Object>>& models = node.gradeObjects;
    if (grade < models.Count())
    {
        if (grade >= 1)
            SetShown(models[grade - 1], false);
        SetShown(models[grade], true);
    }

    // The effect plays at the node unless the station offers a better place: just in front of a
    // coffee machine, or at the clerk of the other kinds.
    Vec3 effectAt = node.Transform().Position();
    float effectScale = 1;
    const auto showClerk = [&effectAt](const Ref<Object>& clerk, const Ref<Animator>& board) {
        SetShown(clerk, true);
        if (board)
            board->SetBool("On", true);
        if (clerk)
            effectAt = clerk->Position();
    };
    if (_station.coffeeMachineNode && _station.coffeeMachineNode->coffeeMachine)
    {
        const Object& machine = _station.coffeeMachineNode->coffeeMachine->Owner();
        effectAt = machine.Position() + machine.Forward() * 0.25f;
        effectScale = 2;
    }
    else if (_station.packageTableNode && _station.packageTableNode->packageTable)
    {
        if (const Ref<Object>& clerk = _station.packageTableNode->packageTable->workerObject)
            effectAt = clerk->Position();
    }
    else if (_station.counterNode && _station.counterNode->counter)
        showClerk(_station.counterNode->counter->workerObject, _station.counterNode->counter->sellBoardAnimator);
    else if (_station.driveCarCounterNode && _station.driveCarCounterNode->driveCarCounter)
        showClerk(_station.driveCarCounterNode->driveCarCounter->workerObject,
                  _station.driveCarCounterNode->driveCarCounter->sellBoardAnimator);
    Object& effect = Singletons::objectPoolManager->PopFromPool(ParticleType::UpgradeEffect, effectAt);
    effect.SetLocalScale(Vec3(effectScale));

    // The next price waits for the camera to arrive; without following mode NextGradeStep runs at
    // once, within this call.
    VisitWithCamera(node.Transform().Position(), [this] { NextGradeStep(); });
}

void UpgradeArea::NextGradeStep()
{
    _isShowPending = false;
    // The exchange clears the flag as it reads it, so the event is raised once for each tutorial
    // step taken.
    if (std::exchange(_isGuideStepTaken, false))
        Singletons::gameManager->GuideActiveEvent.Raise();
    const Node& node = *TypedNode();
    if (!HasNextGrade())
    {
        upgradeCost.Clear();
        _pricedGrade = node.grade;
        Leave();
        return;
    }
    FillPrice();
    WritePriceText();
    if (_station.kind == StationSpot::kCounter || _station.kind == StationSpot::kDriveCarCounter)
        if (const StationData* data = Data(); data && data->UpgradeSprite().HasIndex(node.grade))
            SetSprite(data->UpgradeSprite()[node.grade].upgrade0, data->UpgradeSprite()[node.grade].upgrade1);
    ResetGauge();
}

// Fills the ad gauge in 20 steps of 0.1 seconds, about two seconds in all; the first step goes to
// 1 / 20 * 1.6 = 0.08 and the last to 1.6. The player's presence is tested at the start of each
// step, and the run ends there if the pad no longer holds him.
Routine UpgradeArea::AdHold()
{
    float elapsed = 0;
    for (int step = 0; step < kAdSteps; ++step)
    {
        if (!enterPlayer)
            co_return;
        const float value = static_cast<float>(step + 1) / kAdSteps * kGaugeMax;
        // Without a gauge an empty tween of the same length stands in, so that the step still
        // completes and the ad can be asked for.
        const Tween fill = adSlide ? Tweens::Scale(*adSlide, Axis::Y, value, kAdStepSeconds)
                                   : Tweens::Value(*this, 0, 1, kAdStepSeconds, [](float) {});
        fill.OnComplete([this, step] { AdStepDone(step); });
        while (elapsed <= kAdStepSeconds)
        {
            elapsed += Time::Delta();
            co_await NextFrame();
        }
        // The overshoot carries into the next step, so frame length does not stretch the hold:
        // with frames of 0.03 seconds the first step ends at 0.12 and the second starts from 0.02.
        elapsed -= kAdStepSeconds;
    }
}

void UpgradeArea::AdStepDone(int step)
{
    if (step != kAdSteps - 1)
        return;
    adCharge = true;
    // The ad can outlast the pad, so the callback holds a reference it can test instead of using
    // the bare pointer.
    const Ref<UpgradeArea> self = this;
    Singletons::uiManager->OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement::best_upgrade, [self] {
        if (self)
            self->Reward();
    });
}

void UpgradeArea::Reward()
{
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, Transform().Position());
    HapticTap::Light();
    Tweens::Kill(Transform());
    Tweens::Scale(Transform(), RestScale(), kPopSeconds);
    const auto leaveAdMode = [this] {
        adCharge = false;
        ShowAdMode(false);
    };
    if (adSlide)
    {
        Tweens::Kill(*adSlide);
        Tweens::Scale(*adSlide, Axis::Y, 0, kRewardShrinkSeconds).OnComplete(leaveAdMode);
    }
    else
        leaveAdMode();

    // The last grade has nothing more to grant.
    if (!HasNextGrade() || _isShowPending)
        return;
    // The grade is raised before the save, so the reward is kept even if the show is cut short.
    RaiseGrade();
    Singletons::gameManager->SaveInstanceData();
    // What was paid toward the grade goes with it: the next grade asks its full price.
    ApplyGrade();
}

void UpgradeArea::SetPrice(const CostMap& cost)
{
    upgradeCost = cost;
    const Node* node = TypedNode();
    // Marks the restored price as belonging to the present grade; otherwise Update would see a
    // difference and replace a part-paid price with the full one.
    if (node)
        _pricedGrade = node->grade;
    WritePriceText();
    if (!node)
        return;
    if (!HasNextGrade())
    {
        Leave();
        return;
    }
    ShowPaidShare();
    // A save made right after the last unit holds the raised grade together with a price of zero.
    // The node's grade therefore already counts the purchase, and FillPrice reads the entry after
    // it.
    if (RemainingOf(upgradeCost) != 0)
        return;
    FillPrice();
    WritePriceText();
    ResetGauge();
}

void UpgradeArea::SetSprite(Asset<Sprite> sprite1, Asset<Sprite> sprite2)
{
    if (sprite1 && _upgradeIconRenderer)
        _upgradeIconRenderer->SetSprite(sprite1);
    if (sprite2 && _upgradeIconRenderer2)
        _upgradeIconRenderer2->SetSprite(sprite2);
    // Without renderers of its own the pad shows what the next grade brings on its icon, badged as an upgrade.
    if (!_upgradeIconRenderer && !_upgradeIconRenderer2)
        ShowIcon(sprite2 ? sprite2 : sprite1, true);
}

void UpgradeArea::ChangeADArea()
{
    // Ends a cycle still under way, so that its later switch back cannot cut the new one short.
    StopRoutine(kChangeADAreaCoroutine);
    StartRoutine(kChangeADAreaCoroutine, ChangeADAreaCoroutine());
}

Routine UpgradeArea::ChangeADAreaCoroutine()
{
    // Both switches wait until the pad no longer holds the player, so the mode does not change in
    // the middle of a payment or an ad hold.
    co_await While([this] { return enterPlayer; });
    ShowAdMode(true);
    co_await Seconds(Singletons::gameManager->adBoostUIRemainTimer);
    co_await While([this] { return enterPlayer; });
    ShowAdMode(false);
}
