#include "game/areas/create_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/interface/guide_step.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/node.h"
#include "game/stations/package_table.h"

#include <array>
#include <optional>

using namespace Engine;

namespace
{

/// What changes with the kind of station: its tutorial steps and its funnel event.
struct Kind
{
    RoutineName payRoutine;
    /// The step that the last paid unit ends.
    GuideStep leavingStep{};
    /// The step shown once the station stands, if any.
    std::optional<GuideStep> enteringStep;
    void (AnalyticsManager::*funnel)() = nullptr;
};

/// In the order of the node kinds: coffee machine, package table, counter, drive-through counter.
constexpr std::array<Kind, 4> kKinds{{
    {"CreateCoffeeMachine", GuideStep::CreateCoffeeMachine, GuideStep::CreateCounter,
     &AnalyticsManager::CreateCoffeeMachine},
    {"CreatePackageTable", GuideStep::CreatePackageTable, GuideStep::PickUpCoffeeForPackages,
     &AnalyticsManager::CreatePackageTable},
    {"CreateCounter", GuideStep::CreateCounter, std::nullopt, &AnalyticsManager::CreateCounter},
    {"CreateDriveCarCounter", GuideStep::CreateDriveThru, GuideStep::CreatePackageTable,
     &AnalyticsManager::CreateDriveThru},
}};

const Kind& KindAt(int kind)
{
    return kKinds[static_cast<size_t>(kind)];
}

const List<CostItem> kNoPrice;
/// Metres from a spot's middle towards the camera where the player is put as its station is built round him.
constexpr float kFrontStep = 0.3f;

} // namespace

void CreateArea::Fields(FieldList& fields)
{
    PayArea::Fields(fields);
    fields("_node", _node);
    fields("slideMaxValue", slideMaxValue);
    fields("isHorizontalType", isHorizontalType);
    fields("isHorizontalTypeTemp", isHorizontalTypeTemp);
    fields("isCreated", isCreated);
    fields("createGrade", createGrade);
}

Node* CreateArea::TypedNode() const
{
    return _station.Typed();
}

const StationData* CreateArea::Data() const
{
    return _station.Data();
}

void CreateArea::SetStationLevel(int level) const
{
    _station.SetStationLevel(level);
}

const List<CostItem>& CreateArea::PriceEntries() const
{
    const StationData* data = Data();
    return data ? data->cost[0].cost : kNoPrice;
}

bool CreateArea::IsTargetOpen() const
{
    const Node* node = TypedNode();
    return node && !node->isCreated;
}

bool CreateArea::IsTargetStanding() const
{
    return _node && _node->isCreated;
}

RoutineName CreateArea::PayRoutineName() const
{
    return KindAt(_station.kind).payRoutine;
}

void CreateArea::Awake()
{
    PayArea::Awake();
    if (_node)
    {
        _station.Take(*_node);
    }
    LayOutGauge();

    if (Node* node = TypedNode())
    {
        if (!isCreated)
        {
            curCost.Clear();
            for (const CostItem& entry : PriceEntries())
                curCost.Set(entry.itemType, entry.itemCount);
            WritePriceText();
        }
        else
        {
            node->grade = BuildGrade();
            // The station reads its tuning by its level, which must match the grade it stands at.
            SetStationLevel(node->grade);
            ShowGradeObject(node->grade, false);
            node->isCreated = true;
            if (node->createObject)
                node->createObject->SetActive(true);
        }
    }

    if (slide)
    {
        Tweens::Kill(*slide);
        Vec3 scale = slide->LocalScale();
        scale.y = 0;
        slide->SetLocalScale(scale);
    }
}

void CreateArea::LayOutGauge()
{
    if (!slide)
        return;
    Object& gauge = *slide;
    const bool isShortGauge = gauge.LocalScale().x == kShortGaugeMax;
    const bool isZeroRotation = Singletons::gameManager->CurStageData().isZeroRotation;
    const bool isNodeTurned = _node && _node->Transform().LocalEuler().y != 0;

    Vec3 position{0, -0.5f, 0};
    bool isTurned = false;
    slideMaxValue = kShortGaugeMax;
    if (isZeroRotation)
    {
        if (!isShortGauge && !isHorizontalType)
        {
            position = {0, -1.3f, 0};
            slideMaxValue = kLongGaugeMax;
        }
    }
    else if (isShortGauge)
    {
        if (!isNodeTurned)
        {
            position = {-0.5f, 0, 0};
            isTurned = true;
        }
    }
    else if (!isHorizontalType)
    {
        position = {0, -1.3f, 0};
        slideMaxValue = kLongGaugeMax;
    }
    else if (isHorizontalTypeTemp)
    {
        position = {-0.5f, 0, 0};
        isTurned = true;
    }
    else
    {
        position = {-1.3f, 0, 0};
        isTurned = true;
        slideMaxValue = kLongGaugeMax;
    }
    gauge.SetLocalPosition(position);
    gauge.SetLocalEuler(isTurned ? Vec3(0, 0, -90) : Vec3(0));
}

void CreateArea::ShowGradeObject(int grade, bool hidesOthers) const
{
    const List<Ref<Object>>& models = _node->gradeObjects;
    if (models.IsEmpty())
        return;
    if (hidesOthers)
        for (const Ref<Object>& model : models)
            if (model)
                model->SetActive(false);
    if (const Ref<Object>& shown = models[std::clamp(grade, 0, models.Count() - 1)])
        shown->SetActive(true);
}

void CreateArea::ApplyUpgradeAreaRule() const
{
    const Node& node = *_node;
    const StationData* data = Data();
    if (!data || !node.upgradeArea || node.grade + 1 >= data->cost.Count())
        return;
    if (node.upgradeAreaActiveProgressIndex >= Singletons::gameManager->ProgressIndex() ||
        Singletons::guideManager->GuideIndex() < node.upgradeAreaActiveGuideIndex)
        return;
    UpgradeArea& pad = *node.upgradeArea;
    if (data->UpgradeSprite().HasIndex(node.grade))
    {
        const UpgradeSprite& icons = data->UpgradeSprite()[node.grade];
        pad.SetSprite(icons.upgrade0, icons.upgrade1);
    }
    pad.Owner().SetActive(true);
}

void CreateArea::FinishingStep()
{
    Node& node = *TypedNode();
    node.grade = BuildGrade();
    SetStationLevel(node.grade);
    const Kind& kind = KindAt(_station.kind);
    if (IsGuideAt(kind.leavingStep))
    {
        Singletons::gameManager->GuideInActiveEvent.Raise();
        (Singletons::analyticsManager.Get()->*kind.funnel)();
    }
}

void CreateArea::CompletionStep(LastUnit /*last*/)
{
    GameManager& game = *Singletons::gameManager;
    const Kind& kind = KindAt(_station.kind);
    if (kind.enteringStep && IsGuideAt(*kind.enteringStep))
        game.GuideActiveEvent.Raise();

    HoldCamera();
    Singletons::soundManager->PlayFX(SoundId::BuildComplete);
    Node& node = *TypedNode();
    ShowGradeObject(node.grade, false);
    if (_station.coffeeMachineNode && _station.coffeeMachineNode->coffeeMachine)
        _station.coffeeMachineNode->coffeeMachine->firstCreate = true;
    node.isCreated = true;
    BringPlayerToTheFront();
    if (node.createObject)
        node.createObject->SetActive(true);
    game.StageProgressCheck(Transform().Position(), true);
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, true);
    // The node holds the station, whose own animator may be scaling it as it starts to work.
    Helper::PopBuilt(node.Transform(), _appearAnimator.Get());
    const Vec3 nodePosition = node.Transform().Position();
    Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, nodePosition);
    VisitWithCamera(nodePosition, [this] { ApplyUpgradeAreaRule(); });
    Owner().SetActive(false);
}

void CreateArea::BringPlayerToTheFront() const
{
    // The window stands in the wall that faces the camera, and the floor before it is the street's.
    if (!IsPlayerOn() || _station.kind == StationSpot::kDriveCarCounter)
        return;
    // Paid for from the far side of its spot, the station would leave the player behind it, out of the camera's
    // sight. Taken into what the station covers, a step from the spot's middle towards the camera, he leaves it on
    // that side, as anyone it is built round does: from the very middle, a counter as deep as it is wide might let
    // him out at its back as well as at its front.
    const FollowCamera* camera = Singletons::followCamera.Get();
    if (!camera)
        return;
    Engine::Transform& player = Singletons::gameManager->Player().Transform();
    Vec3 towardsTheCamera = camera->Offset();
    towardsTheCamera.y = 0;
    const Vec3 inside = Transform().Position() + glm::normalize(towardsTheCamera) * kFrontStep;
    player.SetPosition({inside.x, player.Position().y, inside.z});
}

std::string_view CreateArea::IconName() const
{
    switch (_station.kind)
    {
    case StationSpot::kCoffeeMachine:
        return _station.coffeeMachineNode && _station.coffeeMachineNode->coffeeMachine
                   ? IconOf(_station.coffeeMachineNode->coffeeMachine->IngredientType())
                   : "cup";
    case StationSpot::kPackageTable: return "package";
    case StationSpot::kCounter: return "till";
    case StationSpot::kDriveCarCounter: return "car";
    }
    return {};
}

void CreateArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
    WritePriceText();
    Node* node = TypedNode();
    if (!node)
        return;
    ShowPaidShare();
    if (RemainingOf(curCost) != 0)
        return;

    ReleaseClaim();
    Owner().SetActive(false);
    if (node->grade < 0)
    {
        node->grade = 0;
        SetStationLevel(0);
        ShowGradeObject(0, true);
    }
    if (node->createObject && !node->createObject->IsActive())
    {
        node->createObject->SetActive(true);
        ShowGradeObject(node->grade, true);
    }
    ApplyUpgradeAreaRule();
    if (_appearAnimator)
        Helper::CreateAnimation(*_appearAnimator, false);
}
