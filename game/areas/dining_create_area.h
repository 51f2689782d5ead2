#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/areas/analytics_type.h"
#include "game/areas/pay_area.h"
#include "game/core/cost_map.h"

namespace Engine
{
class BoxTrigger;
} // namespace Engine

/// What the build spots of the dining room share: those of the customers' tables and of the goods tables. They
/// switch their furniture on, each piece with its money pile, and register it with the game.
class DiningCreateArea : public PayArea
{
public:
    void SetPrice(const CostMap& cost) override;

    void Fields(Engine::FieldList& fields) override;

    /// The remaining price; never missing.
    CostMap curCost;
    Engine::List<CostItem> createCost;
    /// The furniture stands from the start.
    bool isCreated = false;
    /// An extra funnel event of the first cafe.
    AnalyticsType analyticsType = AnalyticsType::None;

protected:
    /// The piece whose state tells whether the spot is built; empty when there is none.
    virtual Engine::Ref<Engine::Object> Target() const = 0;
    /// Shows every piece and registers it and its money pile, each at most once; with `recountsProgress` the
    /// stage's progress is recounted after each piece.
    virtual void SwitchOn(bool recountsProgress) = 0;

    void Awake() override;

    CostMap& RemainingCost() override { return curCost; }
    const Engine::List<CostItem>& PriceEntries() const override { return createCost; }
    bool IsTargetOpen() const override;
    bool IsTargetStanding() const override;
    void FinishingStep() override;
    void CompletionStep(LastUnit last) override;

    /// The spot's own trigger; a built spot's stays off.
    void EnableCollider(bool isEnabled);

    Engine::Ref<Engine::BoxTrigger> createCollider;
};
