#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/stations/area.h"

class MoneyArea;

enum class BoostAreaType
{
    MoneyBoost = 0,
    PlayerMoveSpeed = 1,
    PlayerCapacity = 2,
    Total = 3,
};

/// A floor pad that offers a timed boost for a rewarded ad, and disappears after a while.
class BoostArea : public Area
{
public:
    /// Holds the disappear timer while the pad's popup is open.
    void PauseTween();
    void PlayTween();

    void Fields(Engine::FieldList& fields) override;

    BoostAreaType boostAreaType = BoostAreaType::MoneyBoost;
    int boostLevel = 0;
    /// Seconds until the pad disappears.
    float remainTime = 15;
    /// The skate variant shown at each level (speed pads).
    Engine::List<int> ItemKind;
    /// Where the reward's sparkle appears.
    Engine::Ref<Engine::Object> ADObjectTransform;
};

/// A money pad: its reward lands on its own pile.
class MoneyBoostArea : public BoostArea
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<MoneyArea> moneyArea;
};
