#pragma once

#include "engine/core/ref.h"
#include "game/areas/pay_area.h"
#include "game/areas/station_spot.h"
#include "game/core/cost_map.h"

class Node;
struct StationData;

/// The build spot of a station node: the player pays the station's first price here and the station goes up at
/// its starting grade. Its further grades are bought on the node's upgrade pad.
class CreateArea : public PayArea
{
public:
    static constexpr float kShortGaugeMax = 1.6f;
    static constexpr float kLongGaugeMax = 4;

    /// Takes a copy of `cost` as the remaining price; a price of nothing finishes the build at once.
    void SetPrice(const CostMap& cost) override;

    void Fields(Engine::FieldList& fields) override;

    /// The remaining price; never missing.
    CostMap curCost;
    Engine::Ref<Node> _node;
    /// The gauge maximum, chosen by the gauge's layout: 1.6 or 4.
    float slideMaxValue = kShortGaugeMax;
    bool isHorizontalType = true;
    bool isHorizontalTypeTemp = false;
    /// The station stands from the start and is not bought.
    bool isCreated = false;
    /// The grade at which the station is built; below 1 means grade 0.
    int createGrade = 0;

protected:
    void Awake() override;

    CostMap& RemainingCost() override { return curCost; }
    const Engine::List<CostItem>& PriceEntries() const override;
    bool IsTargetOpen() const override;
    bool IsTargetStanding() const override;
    bool TestsTargetOnEntry() const override { return false; }
    float GaugeMax() const override { return slideMaxValue; }
    std::string_view IconName() const override;
    Engine::RoutineName PayRoutineName() const override;
    void FinishingStep() override;
    void CompletionStep(LastUnit last) override;

private:
    /// The node as the kind that it is; empty for a pad without a node.
    Node* TypedNode() const;
    const StationData* Data() const;
    int BuildGrade() const { return createGrade >= 1 ? createGrade : 0; }
    void SetStationLevel(int level) const;
    void LayOutGauge();
    /// Shows the model of `grade`, or the last one past the end; `hidesOthers` hides the other models first.
    void ShowGradeObject(int grade, bool hidesOthers) const;
    /// Shows the station's upgrade pad when its next grade exists and its gates are open.
    void ApplyUpgradeAreaRule() const;
    /// Puts the player who stands on the spot where the station will leave him in front of it.
    void BringPlayerToTheFront() const;

    StationSpot _station;
};
