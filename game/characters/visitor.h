#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/cost_map.h"

#include <string>

struct StageItem;

/// What customers and cars have in common: their place on the way in, their order and its price, and their
/// balloons.
class Visitor : public Engine::Component
{
public:
    Engine::Transform& ThisTransform() const { return Transform(); }
    /// Metres a second along the way in.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Hides the balloons that a visitor shows while it waits in the queue.
    void HideWaitBalloons() const;

    void Fields(Engine::FieldList& fields) override;

    /// The point of the way in that it reached last.
    int wavepointIndex = 0;
    /// The count still wanted per kind, in the order drawn; empty until it reaches the head of its queue.
    CostMap foodOrder;
    /// The price of the whole order in bills, fixed when it orders.
    int foodPrice = 0;
    Engine::List<Engine::Ref<Engine::Object>> waitBalloon;
    /// Set on the VIP templates.
    bool isVIP = false;
    /// Euler angles given to its balloons.
    Engine::Vec3 orderBalloonAngle{45, 45, 0};

protected:
    /// The order's balloon text, kept for its capacity.
    std::string _sb;
    float _speed = 3;
};

/// How orders are drawn and priced, for customers and cars alike. All prices are in bills, summed in 64 bits and
/// held at the wallet's limit.
namespace VisitorOrder
{

/// A count from `min` to `max`, both included.
int RandomCount(int min, int max);
/// The price of one item of `line`, with the player's price bonus, the price boost and the sale factor.
int UnitPrice(const StageItem& line);
/// `count` items at `unitPrice` each.
int Total(int64_t count, int unitPrice);
/// The VIP price of `count` items of `line`.
int VipPrice(const StageItem& line, int count);
/// `current` plus `more`, held at the limit.
int Add(int current, int64_t more);

} // namespace VisitorOrder
