#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/math/vector.h"
#include "game/core/singleton.h"

#include <string_view>

namespace Engine
{
class Label;
class Object;
struct IconSheet;
} // namespace Engine

/// The speech balloons over the visitors: one for the customer being served, one for the car being served, and the
/// no-seat balloons. Whoever sets a balloon last decides what it shows.
class OrderBalloonManager : public Singleton<OrderBalloonManager>
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// Gives both order texts the icon sheet of a stage; nothing without sheets.
    void ChangeSpriteAsset(int stageIndex);

    void SetCustomerOrder(Engine::Vec3 position, std::string_view text);
    void ActiveCustomerOrder();
    void InActiveCustomerOrder();
    bool IsActiveCustomerOrderBalloon() const;
    void SetCustomerOrderText(std::string_view text);

    /// The angle is taken for the callers' sake and changes nothing.
    void ActiveNoSeatBalloon(Engine::Vec3 position, Engine::Vec3 angle);
    void InActiveNoSeatBalloon();

    void SetCarOrder(Engine::Vec3 position, std::string_view text);
    void ActiveCarOrder();
    void InActiveCarOrder();
    bool IsActiveCarOrderBalloon() const;
    void SetCarOrderText(std::string_view text);

protected:
    void Awake() override;

private:
    Engine::Routine HideAtStart();
    void ShowAll(bool shown);

    Engine::Ref<Engine::Object> _customerOrderTransform;
    Engine::Ref<Engine::Label> _customerOrderText;
    Engine::List<Engine::Ref<Engine::Object>> _customerNoSeatTransform;
    int _noSeatLength = 0;
    Engine::Ref<Engine::Object> _carOrderTransform;
    Engine::Ref<Engine::Label> _carOrderText;
    Engine::List<Engine::Asset<Engine::IconSheet>> _stageSpriteAssets;
    /// Metres above the point a balloon is given.
    Engine::Vec3 _localPosition{0, 2.92f, 0};
};
