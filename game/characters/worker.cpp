/*
 * Gives one staff member its carried stack, walking agent, animation flags and balloon, for the
 * states of its machine to use. `OnEnable` takes the speed from the current stage and starts
 * `UpdateCoroutine`, which enters `Idle` and then steps the machine once per frame. Goods arrive
 * through `FlyOnto`, which lists an item at take-off and hands it to `GetItem` on landing.
 * `OnDisable` forgets the targets and the stack.
 */
#include "game/characters/worker.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/item.h"

using namespace Engine;

Worker::Worker()
{
    _getItems.Reserve(CarriedStack::kRoom);
}

NavAgent& Worker::ThisAgent() const
{
    // Looked up on first use and kept. The result is dereferenced unchecked, so the object must
    // carry an agent.
    if (!_thisAgent)
        _thisAgent = Owner().Get<NavAgent>();
    return *_thisAgent;
}

void Worker::Fields(FieldList& fields)
{
    Character::Fields(fields);
    fields("_itemParent", _itemParent);
    fields("_thisAgent", _thisAgent);
    fields("speedParticle", speedParticle);
    fields("sleepBalloon", sleepBalloon);
    fields("moveSpeedBoostObject", moveSpeedBoostObject);
    fields("capacityBoostObject", capacityBoostObject);
    fields("sleepBalloonAngle", sleepBalloonAngle);
    fields("modelTransform", modelTransform);
}

void Worker::ResetReferences()
{
    Character::ResetReferences();
    if (!_thisAgent)
        _thisAgent = Owner().Get<NavAgent>();
}

void Worker::OnEnable()
{
    const GameManager& game = *Singletons::gameManager;
    ThisAgent().SetSpeed(game.CurStageData().WorkerMoveSpeed());
    if (const Ref<Animator> animator = Owner().GetInChildren<Animator>())
        animator->SetFloat("MoveSpeed", game.WorkerMoveSpeedAnimation());
    ActiveSpeedParticle(game.WorkerMoveSpeedBoost() != 1);
    // A worker switched on again keeps its machine; the first step below enters the hub without leaving the state
    // that was current when it was switched off.
    if (!_stateMachine)
        _stateMachine.emplace(*this);
    StartRoutine(kUpdateCoroutine, UpdateCoroutine());
}

void Worker::OnDisable()
{
    // The routines end with the object. The claims stay on the stations, which drop them as they are switched off
    // with the stage; the goods stay with their pools.
    targetCoffeeMachine = nullptr;
    targetTable = nullptr;
    targetCounter = nullptr;
    targetDriveCarCounter = nullptr;
    targetTrashBox = nullptr;
    targetPackageTable = nullptr;
    targetPackageTableItem = nullptr;
    _getItems.Clear();
}

Routine Worker::UpdateCoroutine()
{
    if (_stateMachine)
    {
        _stateMachine->SetCurrentState(Worker_State::Idle::instance());
        _stateMachine->Update();
    }
    for (;;)
    {
        co_await NextFrame();
        if (_stateMachine)
            _stateMachine->Update();
    }
}

void Worker::GetItem(Item& ingredient, float height)
{
    Object& object = ingredient.Owner();
    object.SetParent(_itemParent, Keep::WorldPose);
    object.SetLocalPosition(kUp * height);
    object.SetLocalRotation(kNoRotation);
    // While `isStackItemsMove` is set this does nothing, and the item stays at the `height` just
    // given.
    ItemReposition(0);
}

void Worker::ItemReposition(float rotationY)
{
    if (isStackItemsMove || !_itemParent)
        return;
    CarriedStack::Restack(_getItems, *_itemParent, rotationY);
}

void Worker::ActiveSpeedParticle(bool isActive)
{
    if (!speedParticle)
        return;
    if (isActive == speedParticle->IsPlaying())
        return;
    // The lambda takes itself as an argument because it cannot name itself; that way it reaches
    // emitters at every depth below the particle object.
    const auto apply = [isActive](Object& object, const auto& self) -> void {
        if (const Ref<ParticleEmitter> emitter = object.Get<ParticleEmitter>())
        {
            if (isActive)
                emitter->Play();
            else
                emitter->Stop();
        }
        for (Object& child : object.Children())
            self(child, self);
    };
    apply(speedParticle->Owner(), apply);
}

float Worker::CarriedHeight() const
{
    // Gives the height at which the next item belongs: with items of 0.2 and 0.3 listed, 0.5.
    // References that no longer lead to an item are skipped.
    float height = 0;
    for (const Ref<Item>& item : _getItems)
        if (const Item* carried = item.Get())
            height += carried->itemSizeY;
    return height;
}

ItemType Worker::CarriedKind() const
{
    return CarriedStack::Kind(_getItems);
}

void Worker::SetCarry(bool carrying)
{
    // Falls back to an animator among the children when the character has none set; with neither,
    // nothing happens.
    if (const Ref<Animator> animator = ThisAnimatorRef() ? ThisAnimatorRef() : Owner().GetInChildren<Animator>())
        animator->SetFloat("Carry", carrying ? 1.0f : 0.0f);
}

void Worker::SetRun(bool running)
{
    if (const Ref<Animator> animator = ThisAnimatorRef() ? ThisAnimatorRef() : Owner().GetInChildren<Animator>())
        animator->SetBool("Run", running);
}

void Worker::ShowBalloon()
{
    if (!sleepBalloon)
        return;
    sleepBalloon->SetEuler(sleepBalloonAngle);
    sleepBalloon->SetActive(true);
}

void Worker::HideBalloon()
{
    if (sleepBalloon)
        sleepBalloon->SetActive(false);
}

void Worker::RecoverOffMesh()
{
    NavAgent& agent = ThisAgent();
    // A disabled agent also goes on, and ends up enabled if an edge is found; without an edge
    // nothing changes.
    if (agent.IsEnabled() && agent.IsOnMesh())
        return;
    const std::optional<Vec3> edge = Navigation::ClosestEdge(Transform().Position());
    if (!edge)
        return;
    agent.SetEnabled(false);
    Transform().SetPosition(*edge);
    agent.SetEnabled(true);
}

void Worker::StopMoving()
{
    NavAgent& agent = ThisAgent();
    // Its own position as destination ends the walk without switching the agent off.
    if (agent.IsEnabled())
        agent.SetDestination(Transform().Position());
}

void Worker::MoveTo(Vec3 destination)
{
    NavAgent& agent = ThisAgent();
    if (agent.IsEnabled())
        agent.SetDestination(destination);
}

float Worker::DistanceTo(Vec3 point) const
{
    return glm::distance(Transform().Position(), point);
}

bool Worker::IsAgentReady() const
{
    NavAgent& agent = ThisAgent();
    return agent.IsEnabled() && agent.IsOnMesh();
}

bool Worker::HasArrived() const
{
    NavAgent& agent = ThisAgent();
    // A pending path fails the test, so a walk just ordered is not taken for finished. The
    // distance is asked for last, only from an enabled agent on the mesh.
    return Owner().IsActiveInScene() && agent.IsEnabled() && !agent.IsPathPending() && agent.IsOnMesh() &&
           agent.RemainingDistance() < kReach;
}

void Worker::FlyOnto(Item& item, float height)
{
    Object& object = item.Owner();
    object.SetParent(nullptr, Keep::WorldPose);
    // Ends tweens still running on the item, which could work against the scale set next and the
    // flight.
    Tweens::Kill(object);
    object.SetLocalScale(kOne);
    // Listed before the flight, so `CarriedHeight` counts it at once and a following item can be
    // aimed above it.
    _getItems.Add(item);
    // Held as references that are tested on landing, since the item or the worker may be gone by
    // then.
    const Ref<Item> flying = item;
    const Ref<Worker> self = *this;
    // The end point is worked out once, at take-off; if the worker walks on meanwhile, `GetItem`
    // brings the item to the carry point on landing.
    item.Parabola(ItemParent().Position() + kUp * height, Item::kFlightSeconds, Item::kArcHeight,
                  [self, flying, height] {
                      if (self && flying)
                          self->GetItem(*flying, height);
                  });
}
