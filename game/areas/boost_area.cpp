/*
 * Runs a floor pad that shows itself for a limited time and opens a boost popup once the player
 * stands still on it. Awake builds the countdown, and each OnEnable picks the model, starts the
 * icon's bob and restarts that countdown. Entering starts a routine that waits for the stick,
 * pauses the countdown and opens the popup for the pad's type; leaving stops the routine and
 * closes the popup. The speed pad also draws a skate kind at each showing, which its popup
 * receives through _itemKind.
 */
#include "game/areas/boost_area.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/areas/move_speed_item.h"
#include "game/characters/joystick.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/spot_hold.h"
#include "game/interface/ui_manager.h"
#include "game/stations/money_area.h"

#include <exception>

namespace
{

/// The icon bobs between these heights, once up in this many seconds.
constexpr float kIconLow = 1.0f;
constexpr float kIconHigh = 1.4f;
constexpr float kIconSeconds = 1;
/// Skate kinds a speed pad draws from.
constexpr int kSkateKinds = 2;

} // namespace

void BoostLevelObject::Fields(Engine::FieldList& fields)
{
    fields("boostLevelObject", boostLevelObject);
}

void BoostArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("ADObjectTransform", ADObjectTransform);
    fields("boostAreaType", boostAreaType);
    fields("boostLevel", boostLevel);
    fields("remainTime", remainTime);
    fields("_particleObject", _particleObject);
    fields("boostLevelObject", boostLevelObject);
}

void BoostArea::Awake()
{
    Area::Awake();
    // The shared slot may still be empty when this pad wakes, so it is filled here before OnEnable
    // and the popup calls read it.
    if (!Singletons::gameManager)
        Singletons::gameManager = GameManager::Instance();
    if (!Singletons::uiManager)
        Singletons::uiManager = UIManager::Instance();
    // The step function is empty because only the completion matters: it hides the pad. The handle
    // is stored since OnEnable restarts this same tween and PauseTween and PlayTween act on it.
    _disappearTween = Engine::Tweens::Value(*this, 0, 1, remainTime, [](float) {})
                          .SetEase(Engine::Ease::Linear)
                          .Keep()
                          .OnComplete([this] { Owner().SetActive(false); });
}

void BoostArea::OnEnable()
{
    // No outline pulse: the pad has its icon and particles instead.
    BoostObjectSetting();
    if (_particleObject)
        _particleObject->SetActive(true);
    if (ADObjectTransform)
    {
        // OnDisable does not end the endless bob, so an earlier one is ended here before another
        // drives the same height. The height is then reset, as the icon may have stopped midway.
        Engine::Tweens::Kill(*ADObjectTransform);
        Engine::Vec3 position = ADObjectTransform->LocalPosition();
        position.y = kIconLow;
        ADObjectTransform->SetLocalPosition(position);
        // Going back and forth, a full cycle takes two seconds: one from 1.0 up to 1.4, one down
        // again.
        Engine::Tweens::MoveLocal(*ADObjectTransform, Engine::Axis::Y, kIconHigh, kIconSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(Engine::kForever, Engine::Loop::BackAndForth);
    }
    // Each showing gets the full time: a pad hidden 10 seconds into its 15 starts over when shown
    // again.
    _disappearTween.Restart();
    if (const auto game = Singletons::gameManager)
        game->StageDecorationChange.Subscribe(*this, [this] { BoostObjectSetting(); });
}

void BoostArea::OnDisable()
{
    // A routine still waiting for the stick could otherwise open a popup for a hidden pad.
    StopRoutine(kTriggerEnter);
    if (const auto game = Singletons::gameManager)
        game->StageDecorationChange.Unsubscribe(*this);
    // Hidden with its stage, the pad stays hidden until the game offers it again.
    if (Owner().IsActive())
        Owner().SetActive(false);
}

void BoostArea::PauseTween()
{
    _disappearTween.Pause();
}

void BoostArea::PlayTween()
{
    _disappearTween.Play();
}

// Hides the models of every decoration first, then shows at most one, so a change of decoration
// leaves no old model behind. The outer list is indexed by the stage's decoration, the inner one
// by boost level. A decoration without an entry leaves all of them hidden.
void BoostArea::BoostObjectSetting()
{
    for (const BoostLevelObject& decoration : boostLevelObject)
        for (const auto& object : decoration.boostLevelObject)
            if (object)
                object->SetActive(false);
    if (boostLevelObject.IsEmpty())
        return;
    const auto game = Singletons::gameManager;
    const int decoration = game ? game->StageDecoration() : 0;
    if (!boostLevelObject.HasIndex(decoration))
        return;
    const auto& objects = boostLevelObject[decoration].boostLevelObject;
    if (objects.IsEmpty())
        return;
    // The level is clamped to the list: with three models, level 5 shows index 2 and level -1
    // shows index 0. The empty list was ruled out above, so the upper bound is at least 0.
    const auto& shown = objects[std::min(std::max(boostLevel, 0), objects.Count() - 1)];
    if (shown)
        shown->SetActive(true);
}

void BoostArea::OnTriggerEnter(Engine::Object& other)
{
    if (!SpotHold::Admits(*this, other))
        return;
    // Stopping first keeps a single wait per pad when the player enters again.
    StopRoutine(kTriggerEnter);
    StartRoutine(kTriggerEnter, TriggerEnter());
}

void BoostArea::OnTriggerExit(Engine::Object& other)
{
    if (!SpotHold::IsPlayer(other))
        return;
    StopRoutine(kTriggerEnter);
    // The pad resumes no timer itself: each popup's close resumes those of every pad of its type.
    try
    {
        // Runs whenever the player leaves, even if he crossed without stopping and no popup was
        // opened. A standard exception ends here as a log line and does not leave the trigger
        // callback.
        ClosePopup();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info("the boost popup did not close: {}", error.what());
    }
}

Engine::Routine BoostArea::TriggerEnter()
{
    // Only once the player has let go of the stick.
    co_await Engine::Until([] {
        // Without a joystick there is nothing to wait for, so the wait ends at once.
        const auto joystick = Singletons::Joystick;
        return !joystick || (joystick->Direction().x == 0 && joystick->Direction().y == 0);
    });
    // The wait can last many frames, so the admission tested on entry is tested again.
    if (!SpotHold::StillAdmits(*this))
        co_return;
    // Paused before the popup opens, so the countdown cannot hide the pad beneath it.
    PauseTween();
    OpenPopup();
}

void BoostArea::OpenPopup()
{
    const auto ui = Singletons::uiManager;
    if (!ui || boostAreaType == BoostAreaType::Total)
        return;
    // Set before the popup's open call, so that call can already find its pad here.
    ui->selectedBoostArea = this;
    switch (boostAreaType)
    {
    case BoostAreaType::MoneyBoost: ui->MoneyBoostUIOpen(); break;
    case BoostAreaType::PlayerCapacity: ui->PlayerCapacityBoostUIOpen(); break;
    case BoostAreaType::PlayerMoveSpeed:
        // Passes the kind that OnEnable drew for this level, or 0 when the level has no slot.
        ui->PlayerMoveSpeedBoostUIOpen(_itemKind.HasIndex(boostLevel) ? _itemKind[boostLevel] : 0);
        break;
    case BoostAreaType::Total: break;
    }
}

// Chooses the popup by type alone, and does not clear selectedBoostArea.
void BoostArea::ClosePopup()
{
    const auto ui = Singletons::uiManager;
    if (!ui)
        return;
    switch (boostAreaType)
    {
    case BoostAreaType::MoneyBoost: ui->MoneyBoostUIClose(); break;
    case BoostAreaType::PlayerCapacity: ui->PlayerCapacityBoostUIClose(); break;
    case BoostAreaType::PlayerMoveSpeed: ui->PlayerMoveSpeedBoostUIClose(); break;
    case BoostAreaType::Total: break;
    }
}

void MoneyBoostArea::Fields(Engine::FieldList& fields)
{
    BoostArea::Fields(fields);
    fields("moneyArea", moneyArea);
}

void BoostMoveSpeedItems::Fields(Engine::FieldList& fields)
{
    fields("moveSpeedItem", moveSpeedItem);
}

void MoveSpeedBoostArea::Fields(Engine::FieldList& fields)
{
    BoostArea::Fields(fields);
    fields("moveSpeedItem", moveSpeedItem);
}

void MoveSpeedBoostArea::Awake()
{
    BoostArea::Awake();
    if (boostLevel < 0)
    {
        Engine::Log::Warning("Check MoveSpeedItem Awake");
        return;
    }
    // Makes one slot per level up to this pad's own: level 2 adds slots 0, 1 and 2, so
    // _itemKind[boostLevel] is valid later.
    for (int k = 0; k <= boostLevel; ++k)
        _itemKind.Add(0);
}

void MoveSpeedBoostArea::OnEnable()
{
    BoostArea::OnEnable();
    const int kind = Engine::Random::Range(0, kSkateKinds);
    const auto game = Singletons::gameManager;
    const int decoration = game ? game->StageDecoration() : 0;
    // The tests run from the outer list inwards and stop at the first failure, so no list is
    // indexed before its index is checked.
    if (!_itemKind.HasIndex(boostLevel) || !moveSpeedItem.HasIndex(decoration) ||
        !moveSpeedItem[decoration].moveSpeedItem.HasIndex(boostLevel) ||
        !moveSpeedItem[decoration].moveSpeedItem[boostLevel])
    {
        // The kind is kept even when there is no model to show it, because the popup still reads
        // it.
        if (_itemKind.HasIndex(boostLevel))
            _itemKind[boostLevel] = kind;
        Engine::Log::Warning("Check MoveSpeedItem OnEnable");
        return;
    }
    _itemKind[boostLevel] = kind;
    moveSpeedItem[decoration].moveSpeedItem[boostLevel]->SelectItem(kind);
}
