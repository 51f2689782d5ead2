#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/areas/pay_area.h"
#include "game/core/cost_map.h"
#include "game/interface/guide_step.h"

namespace Engine
{
class BoxTrigger;
} // namespace Engine

class AnalyticsManager;
class OfficeArea;

/// The pad that sells an office. The player pays its price in as long as he stands on it, without holding it
/// against the other pads; once paid, the office's own pad takes its place and the office's panel opens.
class OfficeOpenArea : public PayArea
{
public:
    static constexpr float kGaugeMax = 1.6f;

    /// The restore entry: `cost` becomes the remaining price. Nothing remaining opens the office at once, without
    /// its show.
    void SetPrice(const CostMap& cost) override;

    void Fields(Engine::FieldList& fields) override;

    /// The office's pad, shown once the office is open.
    virtual OfficeArea* Office() const = 0;

    /// The price, in the order it is paid; money in bills.
    Engine::List<CostItem> createCost;
    /// The remaining price; what the saved game keeps of the pad.
    CostMap curCost;
    /// The office stands from the start.
    bool isCreated = false;
    Engine::Ref<Engine::BoxTrigger> createCollider;

protected:
    /// The guide steps at which the office's last unit lands and at which it opens, and the funnel event sent then.
    struct Steps
    {
        GuideStep landing{};
        GuideStep completion{};
        void (AnalyticsManager::*funnel)() = nullptr;
    };
    virtual Steps GuideSteps() const = 0;

    void Awake() override;

    CostMap& RemainingCost() override { return curCost; }
    const Engine::List<CostItem>& PriceEntries() const override { return createCost; }
    bool IsTargetOpen() const override;
    bool IsTargetStanding() const override;
    float GaugeMax() const override { return kGaugeMax; }
    bool TakesClaim() const override { return false; }
    void FinishingStep() override;
    void CompletionStep(LastUnit last) override;

private:
    void SetTriggerEnabled(bool isEnabled) const;
    /// The office stands at once, without its show, and this pad goes.
    void StandOffice();
};
