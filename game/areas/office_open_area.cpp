/*
 * Runs an office's pay pad from its price to the opened office. Awake sets the trigger, price and
 * empty gauge; PayArea then takes the payment and calls FinishingStep at the last landing and
 * CompletionStep after the gauge has filled. A restored price goes through SetPrice, which leaves
 * the pad payable or ends in StandOffice without sound, effect or camera trip. Derived pads supply
 * the office and the guide steps.
 */
#include "game/areas/office_open_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/triggers/box_trigger.h"
#include "engine/tween/tweens.h"
#include "game/areas/office_area.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"

using namespace Engine;

void OfficeOpenArea::Fields(FieldList& fields)
{
    PayArea::Fields(fields);
    fields("createCost", createCost);
    fields("isCreated", isCreated);
}

void OfficeOpenArea::Awake()
{
    PayArea::Awake();
    createCollider = Owner().Get<BoxTrigger>();
    if (isCreated)
    {
        if (OfficeArea* office = Office())
            office->Owner().SetActive(true);
        SetTriggerEnabled(false);
    }
    else
    {
        SetTriggerEnabled(true);
        curCost.Clear();
        for (const CostItem& entry : createCost)
            curCost.Set(entry.itemType, entry.itemCount);
        WritePriceText();
    }
    if (slide)
    {
        // A fill tween still running would overwrite the emptied gauge.
        Tweens::Kill(*slide);
        Vec3 scale = slide->LocalScale();
        scale.y = 0;
        slide->SetLocalScale(scale);
    }
}

bool OfficeOpenArea::IsTargetOpen() const
{
    const OfficeArea* office = Office();
    // Without an office both this and IsTargetStanding are false, so the pad takes no payment and
    // does not hide itself as built.
    return office && !office->Owner().IsActive();
}

bool OfficeOpenArea::IsTargetStanding() const
{
    const OfficeArea* office = Office();
    return office && office->Owner().IsActive();
}

void OfficeOpenArea::SetTriggerEnabled(bool isEnabled) const
{
    if (createCollider)
        createCollider->SetEnabled(isEnabled);
}

void OfficeOpenArea::FinishingStep()
{
    const Steps steps = GuideSteps();
    // The funnel event is tied to the guide step, so an office bought at another step sends none.
    if (IsGuideAt(steps.landing))
    {
        Singletons::gameManager->GuideInActiveEvent.Raise();
        if (steps.funnel)
            (Singletons::analyticsManager.Get()->*steps.funnel)();
    }
}

void OfficeOpenArea::CompletionStep(LastUnit /*last*/)
{
    GameManager& game = *Singletons::gameManager;
    if (IsGuideAt(GuideSteps().completion))
        game.GuideActiveEvent.Raise();

    HoldCamera();
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    // Office() cannot be null here, since a pay run starts only when IsTargetOpen has found one.
    OfficeArea& office = *Office();
    office.Owner().SetActive(true);
    game.StageProgressCheck(Transform().Position(), true);
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, true);
    Helper::PopBuilt(office.Owner(), _appearAnimator.Get());
    Owner().SetActive(false);
    Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, office.ThisTransform().Position());

    // In following mode the panel opens when the camera has reached the office, if the player is still there to
    // close it by stepping off.
    const Ref<OfficeArea> shown = &office;
    // Outside following mode the step runs at once, within this call. Otherwise it runs later, so
    // the office is held by a Ref and tested again before use.
    VisitWithCamera(office.ThisTransform().Position(), [this, shown] {
        if (shown && shown->IsPlayerOn())
            shown->OpenPanel();
        SetTriggerEnabled(false);
    });
}

void OfficeOpenArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
    WritePriceText();
    ShowPaidShare();
    if (RemainingOf(curCost) != 0)
    {
        // An earlier completion may have switched the trigger off; with a price left, the pad must
        // notice the player again.
        SetTriggerEnabled(true);
        return;
    }
    StandOffice();
}

void OfficeOpenArea::StandOffice()
{
    // A restore needs no pay run before it, so the office may be unset here.
    if (OfficeArea* office = Office())
        office->Owner().SetActive(true);
    SetTriggerEnabled(false);
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, false);
    // This pad takes no claim, so the call only clears its own enterPlayer flag and leaves the
    // player's claim on another pad alone.
    ReleaseClaim();
    Owner().SetActive(false);
}
