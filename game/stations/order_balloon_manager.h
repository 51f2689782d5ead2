#pragma once

#include "engine/math/vector.h"
#include "game/core/singleton.h"

#include <string_view>

/// The speech balloons over the customer and the car being served, and the no-seat balloons.
class OrderBalloonManager : public Singleton<OrderBalloonManager>
{
public:
    void ChangeSpriteAsset(int stageIndex);
    void SetCustomerOrder(Engine::Vec3 position, std::string_view text);
    void SetCustomerOrderText(std::string_view text);
    void ActiveCustomerOrder();
    void InActiveCustomerOrder();
    bool IsActiveCustomerOrderBalloon() const;
    void ActiveNoSeatBalloon(Engine::Vec3 position, Engine::Vec3 angle);
    void InActiveNoSeatBalloon();
    void SetCarOrder(Engine::Vec3 position, std::string_view text);
    void SetCarOrderText(std::string_view text);
    void ActiveCarOrder();
    void InActiveCarOrder();
    bool IsActiveCarOrderBalloon() const;
};
