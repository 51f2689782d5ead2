// Timed boosts: each one writes its factor, shows its objects on the characters, waits out its time in game time
// and puts everything back. A boost granted again is stopped by name first and runs its full time anew.
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/areas/move_speed_item.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"

#include <algorithm>

namespace
{

/// The build effect plays this far above the character's feet.
constexpr float kEffectRise = 0.5f;
/// The model stands this high on the skates.
constexpr Engine::Vec3 kOnSkates{0, 0.15f, 0};

// Looks up an element by index without trusting the index: a negative or too large one gives null
// instead of a bad access. Callers lean on this, since a level of -1 or a stage without boost
// entries simply finds nothing. The result points into the list itself, so it must not be kept
// across a change to that list.
template <class T>
const T* At(const Engine::List<T>& list, int index)
{
    return index >= 0 && list.HasIndex(index) ? &list[index] : nullptr;
}

// Writes an absolute local position rather than adding an offset, so raising twice does not stack
// and lowering a model that was never raised just leaves it at zero.
void SetModelRaised(const Engine::Ref<Engine::Object>& model, bool isRaised)
{
    if (model)
        model->SetLocalPosition(isRaised ? kOnSkates : Engine::kZero);
}

/// The object of `level` in `group`, or empty.
Engine::Ref<Engine::Object> LevelObject(const BoostObject& group, int level)
{
    const auto* object = At(group.boostObject, level);
    return object ? *object : Engine::Ref<Engine::Object>();
}

void HideAll(const Engine::List<BoostObject>& groups)
{
    for (const BoostObject& group : groups)
        for (const auto& object : group.boostObject)
            if (object)
                object->SetActive(false);
}

} // namespace

// A level past the end uses the last factor and a negative one the first: with three factors,
// level 5 reads index 2 and level -1 reads index 0.
float GameManager::FactorOf(const Engine::List<float>& factors, int level)
{
    // This has to come before the clamp, whose upper bound would be -1 for an empty list. A factor
    // of 1 means no boost.
    if (factors.IsEmpty())
        return 1;
    return factors[std::clamp(level, 0, factors.Count() - 1)];
}

const BoostADData& GameManager::BoostData() const
{
    // Static because a reference to it is returned, so it has to outlive the call.
    static const BoostADData kDefaults;
    return boostADData ? *boostADData : kDefaults;
}

void GameManager::PlayBuildEffect(Engine::Vec3 position) const
{
    if (const auto pools = Singletons::objectPoolManager)
        pools->PopFromPool(ParticleType::BuildEffect, position + Engine::Vec3{0, kEffectRise, 0});
}

// A stopped routine never gets past its wait, so its resetting half does not run. Each boost
// routine therefore has to overwrite the state and hide the object an earlier run may have left
// behind.
void GameManager::RestartBoost(Engine::RoutineName name, Engine::Routine routine)
{
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

// Walks from stage to decoration to level and gives an empty reference as soon as one step has no
// entry. The stage is a parameter so that SetBoostObject can ask for a given stage, while the
// decoration is always the current one.
Engine::Ref<Engine::Object> GameManager::PlayerBoostObject(bool isSpeed, int stage, int level) const
{
    const ::Player& player = Player();
    const Engine::List<BoostObject>* groups = nullptr;
    if (isSpeed)
    {
        if (const auto* entry = At(player.moveSpeedBoostObjects, stage))
            groups = &entry->boostObjects;
    }
    else if (const auto* entry = At(player.capacityBoostObjects, stage))
        groups = &entry->boostObjects;
    if (!groups)
        return {};
    const BoostObject* group = At(*groups, _stageDecoration);
    return group ? LevelObject(*group, level) : Engine::Ref<Engine::Object>();
}

Engine::Routine GameManager::PlayerCapacityBoostOn(int level)
{
    // A grant at another level replaces the object of the earlier one.
    if (_capacityBoostObject)
        _capacityBoostObject->SetActive(false);
    // Cleared before the lookup, so that when this level has no object the end of the routine does
    // not act on the earlier one.
    _capacityBoostObject = nullptr;
    if (const auto object = PlayerBoostObject(false, _stageIndex, level))
    {
        _playerCapacityBoostLevel = level;
        PlayBuildEffect(Player().Transform().Position());
        _capacityBoostObject = object;
        object->SetActive(true);
    }
    // Set outside the branch above: the boost counts even when there is no object to show for it.
    _playerCapacityBoost = FactorOf(BoostData().PlayerCapacityBoost(), level);

    co_await Yielders::WaitForSeconds(_boostTime);

    // From here on the object is read from the member, not from the local found before the wait,
    // because SetBoostObject may have put another stage's object there meanwhile.
    PlayBuildEffect(Player().Transform().Position());
    // Exactly 1 is what ChooseFloorPad compares against before it offers a capacity pad again.
    _playerCapacityBoost = 1;
    // A negative level tells SetBoostObject that there is no capacity boost to show.
    _playerCapacityBoostLevel = -1;
    if (_capacityBoostObject)
        _capacityBoostObject->SetActive(false);
}

// The info is taken by value, so the routine owns its copy for as long as it runs. Unlike the
// capacity boost, this one records its level even when no object is found.
Engine::Routine GameManager::PlayerMoveSpeedBoostOn(BoostAreaInfo info)
{
    _playerMoveSpeedBoostLevel = info.level;
    // Called after the level has changed, both here and at the end, so the animation is chosen
    // with the new state already in place.
    SetPlayerMoveSpeedAnimation();
    if (_moveSpeedBoostObject)
        _moveSpeedBoostObject->SetActive(false);
    _moveSpeedBoostObject = nullptr;
    if (const auto object = PlayerBoostObject(true, _stageIndex, info.level))
    {
        PlayBuildEffect(Player().Transform().Position());
        _moveSpeedBoostObject = object;
        object->SetActive(true);
        // The skates sit in a list beside the objects and are picked by the same stage and
        // decoration. Either lookup may find nothing, and the entry itself may be empty, hence the
        // three checks.
        if (const auto* entry = At(Player().moveSpeedBoostObjects, _stageIndex))
            if (const auto* skates = At(entry->boostObjectClasses, _stageDecoration); skates && *skates)
                (*skates)->SelectItem(info.kind);
        // Kept so that SetBoostObject can select the same item again on another stage's skates.
        _selectedPlayerMoveSpeedBoostItem = info.kind;
        SetModelRaised(Player().ModelTransform(), true);
    }
    _playerMoveSpeedBoost = FactorOf(BoostData().PlayerMoveSpeedBoost(), info.level);

    co_await Yielders::WaitForSeconds(_boostTime);

    PlayBuildEffect(Player().Transform().Position());
    _playerMoveSpeedBoost = 1;
    _playerMoveSpeedBoostLevel = -1;
    _selectedPlayerMoveSpeedBoostItem = -1;
    if (_moveSpeedBoostObject)
        _moveSpeedBoostObject->SetActive(false);
    SetModelRaised(Player().ModelTransform(), false);
    SetPlayerMoveSpeedAnimation();
}

// Only the factor changes here, as this boost has no object or level to restore. BoostADUICheck
// offers its button again once the factor is back at exactly 1.
Engine::Routine GameManager::PlayerPriceUpBoostOn(int level)
{
    _playerPriceUpBoost = FactorOf(BoostData().PlayerPriceUpBoost(), level);
    co_await Yielders::WaitForSeconds(_uiBoostTime);
    _playerPriceUpBoost = 1;
}

// Works like the price boost: one factor for the length of the interface boost time, then back to
// 1.
Engine::Routine GameManager::FoodEatSpeedBoostOn(int level)
{
    _foodEatSpeedBoost = FactorOf(BoostData().FoodEatSpeedBoost(), level);
    co_await Yielders::WaitForSeconds(_uiBoostTime);
    _foodEatSpeedBoost = 1;
}

// Takes a pointer to member so that one walk over the workers of all stages serves both the
// capacity and the speed objects. Every level's object is hidden first and then at most one is
// shown, so a call with `isShown` false is a plain hide.
void GameManager::ShowWorkerBoostObjects(BoostObject Worker::*which, int level, bool isShown)
{
    for (const auto& stage : _stageDatas)
        for (const auto& worker : stage->Workers())
        {
            if (!worker)
                continue;
            // A grant at another level must not leave the earlier level's object on.
            for (const auto& object : ((*worker).*which).boostObject)
                if (object)
                    object->SetActive(false);
            const auto object = LevelObject((*worker).*which, level);
            if (!isShown || !object)
                continue;
            // The effect plays only for workers active in the scene, but the object is switched on
            // for the others too, so it is already showing when they become active.
            if (worker->Owner().IsActiveInScene())
                PlayBuildEffect(worker->Transform().Position());
            object->SetActive(true);
        }
}

// The level stays in the routine's parameter across the wait, so the closing call can still pass
// it after the member has been reset to -1.
Engine::Routine GameManager::WorkerCapacityBoostOn(int level)
{
    _workerCapacityBoostLevel = level;
    _workerCapacityBoost = FactorOf(BoostData().WorkerCapacityBoost(), level);
    ShowWorkerBoostObjects(&Worker::capacityBoostObject, level, true);

    co_await Yielders::WaitForSeconds(_uiBoostTime);

    _workerCapacityBoost = 1;
    _workerCapacityBoostLevel = -1;
    ShowWorkerBoostObjects(&Worker::capacityBoostObject, level, false);
}

Engine::Routine GameManager::WorkerMoveSpeedBoostOn(int level)
{
    _workerMoveSpeedBoostLevel = level;
    SetWorkerMoveSpeedAnimation();
    _workerMoveSpeedBoost = FactorOf(BoostData().WorkerMoveSpeedBoost(), level);
    ShowWorkerBoostObjects(&Worker::moveSpeedBoostObject, level, true);
    for (const auto& stage : _stageDatas)
        for (const auto& worker : stage->Workers())
            if (worker)
            {
                // The agent holds its own speed, so it is set again each time the factor changes:
                // here after the boost factor is written, and after the wait once the factor is
                // back at 1.
                worker->ThisAgent().SetSpeed(stage->WorkerMoveSpeed());
                SetModelRaised(worker->ModelTransform(), true);
            }

    co_await Yielders::WaitForSeconds(_uiBoostTime);

    _workerMoveSpeedBoost = 1;
    _workerMoveSpeedBoostLevel = -1;
    for (const auto& stage : _stageDatas)
        for (const auto& worker : stage->Workers())
            if (worker)
            {
                // This routine only switches the speed particle off; it does not switch it on when
                // the boost starts.
                worker->ActiveSpeedParticle(false);
                worker->ThisAgent().SetSpeed(stage->WorkerMoveSpeed());
                SetModelRaised(worker->ModelTransform(), false);
            }
    ShowWorkerBoostObjects(&Worker::moveSpeedBoostObject, level, false);
    SetWorkerMoveSpeedAnimation();
}

// Moves the looks of running boosts to the given stage. Factors and remaining times are untouched:
// the waiting routines go on, and at their end they hide whichever object is stored here. A level
// of zero or more marks a boost as running.
void GameManager::SetBoostObject(int stageIndex)
{
    const ::Player& player = Player();
    // Goes through all stages, not just the one being left, so no object of another stage or
    // decoration stays visible.
    for (const auto& boost : player.moveSpeedBoostObjects)
        HideAll(boost.boostObjects);
    for (const auto& boost : player.capacityBoostObjects)
        HideAll(boost.boostObjects);

    if (_playerCapacityBoostLevel >= 0)
    {
        _capacityBoostObject = PlayerBoostObject(false, stageIndex, _playerCapacityBoostLevel);
        if (_capacityBoostObject)
            _capacityBoostObject->SetActive(true);
        else
            Engine::Log::Warning("부스트 용량 아이템 없어");
    }
    if (_playerMoveSpeedBoostLevel >= 0)
    {
        _moveSpeedBoostObject = PlayerBoostObject(true, stageIndex, _playerMoveSpeedBoostLevel);
        const auto* entry = At(player.moveSpeedBoostObjects, stageIndex);
        const auto* skates = entry ? At(entry->boostObjectClasses, _stageDecoration) : nullptr;
        // The item can be selected only when both the object and its skates exist. With the object
        // alone it is still shown, but the warning is logged.
        if (_moveSpeedBoostObject && skates && *skates)
        {
            _moveSpeedBoostObject->SetActive(true);
            (*skates)->SelectItem(_selectedPlayerMoveSpeedBoostItem);
        }
        else
        {
            if (_moveSpeedBoostObject)
                _moveSpeedBoostObject->SetActive(true);
            Engine::Log::Warning("부스트 속도 아이템 없어");
        }
    }
}
