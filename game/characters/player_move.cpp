#include "game/characters/player_move.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tweens.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"
#include "game/stations/item.h"

#include <algorithm>

using namespace Engine;

namespace
{

/// A stick pushed less than this has no direction (squared length).
constexpr float kNoInput = 1e-10f;
/// Degrees of forward tilt per unit of stick while the stack sways.
constexpr float kSwayTilt = -2;
constexpr float kSwaySeconds = 0.1f;
/// The wobble on stopping: forward, back a little, upright.
constexpr float kWobbleForward = 1;
constexpr float kWobbleBack = -0.3f;
constexpr float kWobbleSettleSeconds = 0.25f;
/// Facing of a player put back at the stage's start.
constexpr float kStartYaw = 180;

/// Turns part of the way from `from` to `to`. The share is capped at the whole way, which a long frame would
/// otherwise overshoot.
Quat TurnTowards(Quat from, Quat to, float share)
{
    return Slerp(from, to, std::min(share, 1.0f));
}

/// Lays `item` in the chain: the bottom on the carry point and upright, any other on the one below it with the tilt
/// it has, from which its own tween goes on, so that the sway builds up over the frames and the wobble starts from it.
void Chain(const CarriedStack::Items& items, int index, Object& carryPoint, Vec3 shift)
{
    Object& object = items[index]->Owner();
    if (index == 0)
    {
        object.SetParent(&carryPoint, Keep::LocalPose);
        object.SetLocalPosition({0, shift.y, shift.z});
        object.SetLocalRotation(kNoRotation);
    }
    else
    {
        object.SetParent(&items[index - 1]->Owner(), Keep::LocalPose);
        object.SetLocalPosition({0, items[index]->itemSizeY, 0});
    }
    object.SetLocalScale(kOne);
}

} // namespace

void PlayerMove::Fields(FieldList& fields)
{
    fields("_joystick", _joystick);
    fields("rotateSpeed", rotateSpeed);
}

void PlayerMove::Awake()
{
    _player = Owner().Get<Player>();
    _thisAgent = Owner().Get<NavAgent>();
    if (_player)
        _thisAnimator = _player->ThisAnimatorRef();
}

Ref<Joystick> PlayerMove::CurrentJoystick() const
{
    return _joystick ? _joystick : Singletons::Joystick;
}

void PlayerMove::Update()
{
    joystickVector = kZero;
    moveVector = kZero;
    // The player may have woken after this, and found its animator only then.
    if (!_thisAnimator && _player)
        _thisAnimator = _player->ThisAnimatorRef();

    // What is built round the player, or a load that puts him inside it, leaves him on the side the camera sees.
    if (const FollowCamera* camera = Singletons::followCamera.Get(); camera && _thisAgent)
        _thisAgent->SetWayOut(camera->GetFollowPosition() - Transform().Position());

    const Ref<Joystick> joystick = CurrentJoystick();
    const GameManager& game = *Singletons::gameManager;
    const Vec2 direction = joystick ? joystick->Direction() : Vec2(0);
    if (joystick && glm::dot(direction, direction) >= kNoInput && joystick->IsShown())
    {
        Tweens::Kill(Transform());
        joystickVector = {joystick->Horizontal(), 0, joystick->Vertical()};
        const FollowCamera* camera = Singletons::followCamera.Get();
        if (game.isLoading)
        {
            // The player stands, and keeps whatever pose it had.
        }
        else if (camera && camera->IsFollowingMode && !camera->following)
            Stop();
        else
        {
            const Ref<Camera> view = Camera::Main();
            const float heading = view ? view->Transform().Euler().y : 0.0f;
            moveVector = FromEuler({0, heading, 0}) * joystickVector;
            if (_thisAnimator && !_thisAnimator->GetBool("Run"))
                _thisAnimator->SetBool("Run", true);
            Move();
        }
    }
    else
        Stop();

    if (_player && _player->ThisObjectTransform())
    {
        Object& lagging = *_player->ThisObjectTransform();
        lagging.SetRotation(TurnTowards(lagging.Rotation(), Transform().Rotation(), Time::SmoothDelta() * rotateSpeed));
    }
}

void PlayerMove::Stop()
{
    if (_thisAnimator && _thisAnimator->GetBool("Run"))
    {
        _thisAnimator->SetBool("Run", false);
        StartRoutine(kGetItemsMoveStop, GetItemsMoveStop());
    }
}

void PlayerMove::Move()
{
    if (!_thisAgent || !_thisAgent->IsEnabled() || !_player)
        return;
    if (!_thisAgent->IsOnMesh())
    {
        ReturnToFloor();
        return;
    }

    const float share = Time::SmoothDelta() * rotateSpeed;
    Transform().SetRotation(TurnTowards(Transform().Rotation(), LookRotation(moveVector), share));
    const float push = glm::length(joystickVector);
    try
    {
        _thisAgent->Move(Transform().Forward() * _player->MoveSpeed() * push * Time::SmoothDelta());
        GetItemsMove(push);
    }
    catch (const Engine::Error&) // NOLINT(bugprone-empty-catch): a stack that changed under the sway waits a frame
    {
    }
}

void PlayerMove::ReturnToFloor()
{
    _thisAgent->SetEnabled(false);
    if (const auto edge = Navigation::ClosestEdge(Transform().Position()))
        Transform().SetPosition(*edge);
    else
    {
        Transform().SetPosition(Singletons::gameManager->CurStageData().firstPosition);
        Transform().SetEuler({0, kStartYaw, 0});
    }
    if (FollowCamera* camera = Singletons::followCamera.Get())
        camera->Transform().SetPosition(camera->GetFollowPosition());
    _thisAgent->SetEnabled(true);
}

void PlayerMove::GetItemsMove(float magnitude)
{
    Player& player = *_player;
    player.isStackItemsMove = true;
    CarriedStack::Items& items = player.GetItems();
    CarriedStack::DropGone(items);
    if (items.IsEmpty() || !player.ItemParentRef())
        return;
    const Vec3 shift = CarriedStack::Shift(items);
    for (int i = 0; i < items.Count(); ++i)
    {
        Tweens::Kill(items[i]->Owner());
        Chain(items, i, *player.ItemParentRef(), shift);
        if (i > 0)
            Tweens::RotateLocal(items[i]->Owner(), {kSwayTilt * magnitude, 0, 0}, kSwaySeconds);
    }
}

Routine PlayerMove::GetItemsMoveStop()
{
    Player& player = *_player;
    CarriedStack::Items& items = player.GetItems();
    CarriedStack::DropGone(items);
    if (player.ItemParentRef())
    {
        const Vec3 shift = CarriedStack::Shift(items);
        for (int i = 0; i < items.Count(); ++i)
        {
            Object& object = items[i]->Owner();
            Tweens::Kill(object);
            Chain(items, i, *player.ItemParentRef(), shift);
            if (i == 0)
                continue;
            Tweens::RotateLocal(object, {kWobbleForward, 0, 0}, 0.1f);
            Tweens::RotateLocal(object, {kWobbleBack, 0, 0}, 0.05f).SetDelay(0.1f);
            Tweens::RotateLocal(object, kZero, 0.1f).SetDelay(0.15f);
        }
    }

    co_await Yielders::WaitForSeconds(kWobbleSettleSeconds);

    CarriedStack::DropGone(items);
    if (player.ItemParentRef())
        for (int i = 0; i < items.Count(); ++i)
        {
            Object& object = items[i]->Owner();
            Tweens::Kill(object);
            object.SetLocalPosition(i == 0 ? kZero : Vec3{0, items[i]->itemSizeY, 0});
            object.SetLocalRotation(kNoRotation);
            object.SetParent(player.ItemParentRef());
            object.SetLocalScale(kOne);
        }
    player.isStackItemsMove = false;
    player.ItemReposition(0);
}
