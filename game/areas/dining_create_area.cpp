/*
 * Runs the build spot of a dining object, which exists in the scene from the start and is switched
 * on when paid for. Awake either stands the target at once or loads the price from createCost.
 * FinishingStep closes guide steps and sends funnel events, while CompletionStep puts the target
 * up with sound, effect and a camera visit, then saves. SetPrice is the quiet way to the same end:
 * a remaining price of zero shows the target without any of those.
 */
#include "game/areas/dining_create_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/triggers/box_trigger.h"
#include "engine/tween/tweens.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/interface/guide_step.h"

using namespace Engine;

void DiningCreateArea::Fields(FieldList& fields)
{
    PayArea::Fields(fields);
    fields("createCost", createCost);
    fields("isCreated", isCreated);
    fields("analyticsType", analyticsType);
}

bool DiningCreateArea::IsTargetOpen() const
{
    const Ref<Object> target = Target();
    return target && !target->IsActive();
}

// Not simply the opposite of IsTargetOpen: without a target both are false.
bool DiningCreateArea::IsTargetStanding() const
{
    const Ref<Object> target = Target();
    return target && target->IsActive();
}

// Does nothing until Awake has looked up the trigger, or when the owner has none.
void DiningCreateArea::EnableCollider(bool isEnabled)
{
    if (createCollider)
        createCollider->SetEnabled(isEnabled);
}

void DiningCreateArea::Awake()
{
    PayArea::Awake();
    createCollider = Owner().Get<BoxTrigger>();

    if (slide)
    {
        Object& gauge = *slide;
        const bool isZeroRotation = Singletons::gameManager->CurStageData().isZeroRotation;
        gauge.SetLocalPosition(isZeroRotation ? Vec3(0, -0.5f, 0) : Vec3(-0.5f, 0, 0));
        // The quarter turn about z lays the gauge's y axis along x, so its y scale then fills
        // sideways.
        gauge.SetLocalEuler(isZeroRotation ? Vec3(0) : Vec3(0, 0, -90));
        // A tween still running would overwrite the zero height set below, and the gauge would not
        // start empty.
        Tweens::Kill(gauge);
        Vec3 scale = gauge.LocalScale();
        scale.y = 0;
        gauge.SetLocalScale(scale);
    }

    if (isCreated)
    {
        SwitchOn(false);
        EnableCollider(false);
        if (_appearAnimator)
            _appearAnimator->Owner().SetActive(true);
    }
    else
    {
        EnableCollider(true);
        curCost.Clear();
        for (const CostItem& entry : createCost)
            curCost.Set(entry.itemType, entry.itemCount);
        WritePriceText();
        if (_appearAnimator)
            _appearAnimator->Owner().SetActive(false);
    }
}

void DiningCreateArea::FinishingStep()
{
    GameManager& game = *Singletons::gameManager;
    AnalyticsManager& analytics = *Singletons::analyticsManager;
    if (IsGuideAt(GuideStep::CreateTable))
    {
        game.GuideInActiveEvent.Raise();
        analytics.CreateTable();
    }
    if (IsGuideAt(GuideStep::CreateSecondTable))
    {
        game.GuideInActiveEvent.Raise();
        analytics.CreateTable2();
    }
    // The table events belong to the first stage only; spots of type None or Total send nothing
    // even there.
    if (game.StageIndex() == 0)
    {
        if (analyticsType == AnalyticsType::CreateTable3)
            analytics.CreateTable3();
        else if (analyticsType == AnalyticsType::CreateTable5)
            analytics.CreateTable5();
    }
}

void DiningCreateArea::CompletionStep(LastUnit /*last*/)
{
    GameManager& game = *Singletons::gameManager;
    if (IsGuideAt(GuideStep::CreateCoffeeMachine))
        game.GuideActiveEvent.Raise();
    if (IsGuideAt(GuideStep::OpenHROffice))
        game.GuideActiveEvent.Raise();

    HoldCamera();
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    SwitchOn(true);
    if (_appearAnimator)
    {
        // Awake switched this object off for an unbuilt spot, so it must be active before its
        // animation is started.
        _appearAnimator->Owner().SetActive(true);
        Helper::CreateAnimation(*_appearAnimator, true);
    }
    if (const Ref<Object> built = Target())
        Helper::PopBuilt(*built, _appearAnimator.Get());
    const Vec3 position = Transform().Position();
    Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, position);
    // The callback captures this spot, which is hidden on the next line but must still exist when
    // the callback runs.
    VisitWithCamera(position, [this] { EnableCollider(false); });
    Owner().SetActive(false);
    // Saved last, once the target is on and this spot is off, so the save runs on the finished
    // state.
    game.SaveInstanceData();
}

void DiningCreateArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
    WritePriceText();
    ShowPaidShare();
    if (RemainingOf(curCost) != 0)
    {
        // An earlier build may have turned the trigger off, so a spot with a price left turns it
        // on again to be payable.
        EnableCollider(true);
        return;
    }
    // Passes false, as Awake does for a target that stands from the start; only CompletionStep
    // passes true.
    SwitchOn(false);
    if (_appearAnimator)
    {
        _appearAnimator->Owner().SetActive(true);
        Helper::CreateAnimation(*_appearAnimator, false);
    }
    ReleaseClaim();
    Owner().SetActive(false);
    EnableCollider(false);
}
