#pragma once

#include "game/characters/visitor_movement.h"

#include <string>

class Customer;
class Table;

/// How a customer walks: along the way in to its place in the queue, then after paying to a chair on the
/// navigation mesh, and at last out, perhaps by a goods table.
class CustomerMovement : public VisitorMovement
{
public:
    static constexpr Engine::RoutineName kWaitGuide = "WaitGuide";
    static constexpr Engine::RoutineName kTableCleanBalloon = "TableCleanBalloon";
    static constexpr Engine::RoutineName kChairCheckCoroutine = "ChairCheckCoroutine";
    static constexpr Engine::RoutineName kMoveToTable = "MoveToTable";
    static constexpr Engine::RoutineName kFoodToTable = "FoodToTable";
    static constexpr Engine::RoutineName kEatBalloon = "EatBalloon";
    static constexpr Engine::RoutineName kMoveToGoodsTable = "MoveToGoodsTable";
    static constexpr Engine::RoutineName kMoveToExit = "MoveToExit";

    /// The counter has been paid: look for a chair. The navigation agent is already on.
    void ChairCheck();
    /// The meal is over and the table has let it go: leave.
    void Exit();

    Engine::Routine WaitGuide();
    Engine::Routine TableCleanBalloon();
    Engine::Routine ChairCheckCoroutine();
    Engine::Routine MoveToTable();
    Engine::Routine FoodToTable();
    Engine::Routine EatBalloon();
    Engine::Routine MoveToGoodsTable();
    Engine::Routine MoveToExit();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Customer> customer;
    /// The walking switch of the animator.
    std::string run = "Run";

protected:
    void Awake() override;

    Visitor& Walker() const override;
    std::span<const Engine::Vec3> InPath() const override;
    float Spacing() const override;
    int CurrentPlace() const override;
    int& StoredPlace() override;
    void EndInPath() override;

private:
    void Update() override;
    /// A table of the game's list, or nothing for an index past its end.
    Engine::Ref<Table> TableAt(int index) const;
    /// Sends the agent to `point` and stands the customer up to walk there.
    void WalkTo(Engine::Vec3 point);
    /// Whether the agent has got where it was sent.
    bool HasArrived() const;
    void HideEatBalloons() const;
};
