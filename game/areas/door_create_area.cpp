/*
 * Sells a door through PayArea's pay run and clears the passage behind its blocker. Awake lays out
 * the gauge and copies the full price into curCost, which the pay run counts down. When the last
 * unit lands, FinishingStep takes the guide step; once the gauge has filled, CompletionStep shows
 * the door and has OpenPassage run. A saved price enters through SetPrice instead, which sets the
 * end state directly when nothing remains.
 */
#include "game/areas/door_create_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/interface/guide_step.h"

using namespace Engine;

void DoorCreateArea::Fields(FieldList& fields)
{
    PayArea::Fields(fields);
    fields("door", door);
    fields("createCost", createCost);
    fields("block", block);
    fields("isCreated", isCreated);
    fields("isRotateGauge", isRotateGauge);
}

void DoorCreateArea::Awake()
{
    PayArea::Awake();
    // A full gauge measures 4 by 1.6 in both layouts; only the side that grows differs. Turned,
    // with 25 of 100 left to pay, it reaches 4 * 75 / 100 = 3.
    slideMaxHeight = isRotateGauge ? kLongGaugeMax : kShortGaugeMax;
    if (slide)
    {
        Object& gauge = *slide;
        Tweens::Kill(gauge);
        const float depth = gauge.LocalScale().z;
        gauge.SetLocalPosition(isRotateGauge ? Vec3(-1.3f, 0, 0) : Vec3(0, -0.5f, 0));
        gauge.SetLocalEuler(isRotateGauge ? Vec3(0, 0, -90) : Vec3(0));
        gauge.SetLocalScale({isRotateGauge ? kShortGaugeMax : kLongGaugeMax, 0, depth});
    }

    if (isCreated)
    {
        if (door)
            door->SetActive(true);
    }
    else
    {
        // createCost stays untouched as the full price, against which the paid share is measured.
        curCost.Clear();
        for (const CostItem& entry : createCost)
            curCost.Set(entry.itemType, entry.itemCount);
        WritePriceText();
    }
}

void DoorCreateArea::Update()
{
    if (IsTargetStanding() && block)
        block->SetActive(false);
    PayArea::Update();
}

void DoorCreateArea::FinishingStep()
{
    // Finish clears its pending flag first, so a payment gets here once, even if the pad is hidden
    // before the last unit lands.
    if (IsGuideAt(GuideStep::CreateDoor))
    {
        Singletons::gameManager->GuideInActiveEvent.Raise();
        Singletons::analyticsManager->CreateDoor();
    }
}

void DoorCreateArea::OpenPassage()
{
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    if (block)
        block->SetActive(false);
    Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, door->Position());
    Owner().SetActive(false);
}

void DoorCreateArea::CompletionStep(LastUnit last)
{
    GameManager& game = *Singletons::gameManager;
    if (IsGuideAt(GuideStep::CreateTable))
        game.GuideActiveEvent.Raise();

    const bool isFollowing = IsFollowingMode();
    HoldCamera();
    // No null test is needed: IsTargetOpen lets no pay run start without a door.
    door->SetActive(true);
    game.StageProgressCheck(Transform().Position(), true);
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, true);
    Helper::PopBuilt(*door, _appearAnimator.Get());

    // Paid with a carried item, the passage opens when the camera has reached the door.
    if (last == LastUnit::Item && isFollowing)
    {
        VisitWithCamera(door->Position(), [this] { OpenPassage(); });
        return;
    }
    VisitWithCamera(door->Position(), [] {});
    OpenPassage();
}

void DoorCreateArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
    WritePriceText();
    ShowPaidShare();
    // Only the kinds listed in createCost count towards the remainder.
    if (RemainingOf(curCost) != 0)
        return;

    // No unit lands on this path, so the guide events of both steps are raised here.
    if (IsGuideAt(GuideStep::CreateDoor))
    {
        Singletons::gameManager->GuideInActiveEvent.Raise();
        Singletons::gameManager->GuideActiveEvent.Raise();
    }
    if (block)
        block->SetActive(false);
    if (door)
        door->SetActive(true);
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, false);
    ReleaseClaim();
    Owner().SetActive(false);
}
