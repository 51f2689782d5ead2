#pragma once

#include "engine/assets/resources.h"
#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/areas/pay_area.h"
#include "game/areas/station_spot.h"
#include "game/core/cost_map.h"

namespace Engine
{
class CanvasImage;
} // namespace Engine

class Node;
struct StationData;

/// The upgrade pad of a built station: the player pays the price of the station's next grade here, or, while the
/// pad is in ad mode, holds still on it for a rewarded ad that grants the grade. After the last grade it goes away.
class UpgradeArea : public PayArea
{
public:
    static constexpr float kGaugeMax = 1.6f;
    static constexpr int kAdSteps = 20;
    static constexpr float kAdStepSeconds = 0.1f;
    static constexpr float kAdGaugeShrinkSeconds = 0.2f;
    static constexpr float kRewardShrinkSeconds = 0.25f;

    /// Prices the next grade of the station as it stands, with nothing paid.
    void PriceSetting();
    /// The restore entry: `cost` becomes the remaining price of the next grade. Nothing remaining means the grade
    /// was already counted, and the pad asks the full price of the one after.
    void SetPrice(const CostMap& cost) override;
    /// An empty sprite leaves that icon as it was.
    void SetSprite(Engine::Asset<Engine::Sprite> sprite1, Engine::Asset<Engine::Sprite> sprite2);
    bool IsADArea() const { return _isADArea; }
    void SetIsADArea(bool isADArea) { _isADArea = isADArea; }
    /// Switches the ad icon and gauge in for the price, or back.
    void ShowAdMode(bool isOn);
    /// A cycle of ad mode run by the pad itself.
    void ChangeADArea();

    void Fields(Engine::FieldList& fields) override;

    /// The remaining price of the next grade, money in bills; what the saved game keeps of the pad.
    CostMap upgradeCost;
    Engine::Ref<Node> _node;
    Engine::Ref<Engine::Object> adObject;
    Engine::Ref<Engine::Object> adSlide;
    Engine::Ref<Engine::Object> costObject;
    Engine::Ref<Engine::CanvasImage> _upgradeIconRenderer;
    Engine::Ref<Engine::CanvasImage> _upgradeIconRenderer2;
    /// The ad gauge has filled and an ad was asked for; cleared when the ad grants the grade.
    bool adCharge = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerExit(Engine::Object& other) override;
    void Update() override;

    CostMap& RemainingCost() override { return upgradeCost; }
    const Engine::List<CostItem>& PriceEntries() const override;
    bool IsTargetOpen() const override;
    bool IsTargetStanding() const override { return false; }
    float GaugeMax() const override { return kGaugeMax; }
    Engine::RoutineName PayRoutineName() const override;
    void FinishingStep() override;
    void CompletionStep(LastUnit last) override;
    bool FinishesWhenPaid() const override { return true; }
    bool StartOtherRun() override;

    bool _isADArea = false;

private:
    Node* TypedNode() const;
    const StationData* Data() const;
    /// Whether the node's kind is set but its station is gone.
    bool IsStationMissing() const;
    bool HasNextGrade() const;
    void SetStationLevel(int level) const;
    void FillPrice();
    void ResetGauge();
    void Leave();
    /// Raises the grade by one and takes the cashier's tutorial step with it.
    void RaiseGrade();
    /// Shows the grade just raised: the model, the clerk, the effect, the camera's glance.
    void ApplyGrade();
    void NextGradeStep();
    Engine::Routine AdHold();
    void AdStepDone(int step);
    void Reward();
    Engine::Routine ChangeADAreaCoroutine();

    StationSpot _station;
    /// The grade whose next price `upgradeCost` holds; -2 before the first price.
    int _pricedGrade = -2;
    /// A grade is raised and its show not done yet: the next price comes with the show.
    bool _isShowPending = false;
    /// The grade just raised took the cashier's tutorial step; the next one shows with the next price.
    bool _isGuideStepTaken = false;
};
