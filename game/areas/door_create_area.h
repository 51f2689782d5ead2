#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/areas/pay_area.h"
#include "game/core/cost_map.h"

/// The build spot of a door: until the door is bought, its blocker closes the passage.
class DoorCreateArea : public PayArea
{
public:
    static constexpr float kShortGaugeMax = 1.6f;
    static constexpr float kLongGaugeMax = 4;

    void SetPrice(const CostMap& cost) override;

    void Fields(Engine::FieldList& fields) override;

    /// The remaining price; never missing.
    CostMap curCost;
    Engine::Ref<Engine::Object> door;
    Engine::List<CostItem> createCost;
    /// The gauge maximum, set by the gauge's layout.
    float slideMaxHeight = kShortGaugeMax;
    Engine::Ref<Engine::Object> block;
    /// The door stands open from the start.
    bool isCreated = false;
    /// The gauge lies turned.
    bool isRotateGauge = false;

protected:
    void Awake() override;

    CostMap& RemainingCost() override { return curCost; }
    const Engine::List<CostItem>& PriceEntries() const override { return createCost; }
    bool IsTargetOpen() const override { return door && !door->IsActive(); }
    bool IsTargetStanding() const override { return door && door->IsActive(); }
    float GaugeMax() const override { return slideMaxHeight; }
    std::string_view IconName() const override { return "door"; }
    void FinishingStep() override;
    void CompletionStep(LastUnit last) override;

private:
    void Update() override;
    /// Opens the passage: sound, blocker gone, spot hidden and the build effect at the door.
    void OpenPassage();
};
