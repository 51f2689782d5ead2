#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "game/stations/area.h"

class MoneyArea;
class MoveSpeedItem;

enum class BoostAreaType
{
    MoneyBoost = 0,
    PlayerMoveSpeed = 1,
    PlayerCapacity = 2,
    Total = 3,
};

/// The level objects of a boost pad for one stage decoration, one per boost level.
struct BoostLevelObject
{
    Engine::List<Engine::Ref<Engine::Object>> boostLevelObject;

    void Fields(Engine::FieldList& fields);
};

/// A floor pad that the game shows for a while as an ad offer. A player who stands still on it gets the boost popup
/// of its type; left alone, it hides itself after `remainTime` seconds.
class BoostArea : public Area
{
public:
    static constexpr Engine::RoutineName kTriggerEnter = "TriggerEnter";

    /// Holds the disappear timer while the pad's popup is open.
    void PauseTween();
    /// Lets the disappear timer run on from where it stood; nothing before the pad first woke.
    void PlayTween();
    /// Shows the level object of the current decoration and hides every other.
    void BoostObjectSetting();
    /// Speed pads: the skate kind drawn for each boost level.
    const Engine::List<int>& ItemKind() const { return _itemKind; }

    void Fields(Engine::FieldList& fields) override;

    /// The floating ad icon.
    Engine::Ref<Engine::Object> ADObjectTransform;
    BoostAreaType boostAreaType = BoostAreaType::MoneyBoost;
    int boostLevel = 0;
    /// Seconds until the pad disappears, read when it wakes.
    float remainTime = 60;
    Engine::Ref<Engine::Object> _particleObject;
    /// One entry per stage decoration.
    Engine::List<BoostLevelObject> boostLevelObject;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Object& other) override;
    void OnTriggerExit(Engine::Object& other) override;

    Engine::List<int> _itemKind;

private:
    Engine::Routine TriggerEnter();
    void OpenPopup();
    void ClosePopup();

    Engine::Tween _disappearTween;
};

/// A money pad: its reward lands on its own pile, and it is offered only while that pile is empty.
class MoneyBoostArea : public BoostArea
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<MoneyArea> moneyArea;
};

/// The skates of a speed pad for one stage decoration, one per boost level.
struct BoostMoveSpeedItems
{
    Engine::List<Engine::Ref<MoveSpeedItem>> moveSpeedItem;

    void Fields(Engine::FieldList& fields);
};

/// A speed pad: each time it is shown it draws one of two skate models for its level and shows it.
class MoveSpeedBoostArea : public BoostArea
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// One entry per stage decoration.
    Engine::List<BoostMoveSpeedItems> moveSpeedItem;

protected:
    void Awake() override;
    void OnEnable() override;
};
