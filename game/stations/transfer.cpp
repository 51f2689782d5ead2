/*
 * Holds the steps that stations share when goods change hands, as static functions that keep no
 * state of their own. An item is lifted with Detach or drawn from a pool with Take, flies to a
 * point such as StackTarget gives, and on landing goes through Settle, HandToCustomer or GiveBack.
 * TakeFromPlayer keeps the carried list and the carried counts in step. The managers are reached
 * through the Singletons registry, which Registered fills on demand, and TransferPace spaces the
 * items of a run across frames.
 */
#include "game/stations/transfer.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_id.h"
#include "game/core/sound_manager.h"
#include "game/core/spot_hold.h"
#include "game/interface/guide_manager.h"
#include "game/stations/item.h"
#include "game/stations/item_stack.h"
#include "game/stations/order_balloon_manager.h"

#include <algorithm>

float Transfer::WaitTime(int count, float runSeconds)
{
    // Ten items wait 0.5 / 10 = 0.05 seconds each; three would wait 0.17 and are held to 0.1. A
    // count of zero or less skips the division.
    return count > 0 ? std::min(runSeconds / static_cast<float>(count), kLongestWait) : kLongestWait;
}

bool Transfer::IsPlayer(const Engine::Object& other)
{
    return SpotHold::IsPlayer(other);
}

bool Transfer::Admits(const Engine::Object& other)
{
    return IsPlayer(other) && !SpotHold::IsHeld();
}

bool Transfer::GuideStep(int step, bool hide, bool showNext)
{
    GameManager& game = Game();
    // The step is compared once, before either event is raised, so the result tells whether `step`
    // was the current one at the call, even if the events move the guide on.
    if (game.StageIndex() != 0 || Guide().GuideIndex() != step)
        return false;
    if (hide)
        game.GuideInActiveEvent.Raise();
    if (showNext)
        game.GuideActiveEvent.Raise();
    return true;
}

void Transfer::Click(int remaining, int current)
{
    // `remaining` is the size of the whole run and `current` what is left of it: for four items,
    // current 4, 3, 2, 1 gives 1, 1.25, 1.5, 1.75 to PlayFX. An empty run gives 1.
    const float share = remaining > 0 ? static_cast<float>(remaining - current) / static_cast<float>(remaining) : 0;
    Sound().PlayFX(SoundId::GaugeFill, MyMath::Math::Clamp(share + 1, 1.0f, 2.0f));
    HapticTap::Light();
}

void Transfer::Detach(Item& item, bool upright)
{
    Engine::Object& object = item.Owner();
    if (upright)
        object.SetRotation(Engine::kNoRotation);
    object.SetParent(nullptr, Engine::Keep::WorldPose);
    // Tweens stop before the scale is set, since one still running could change it again. The
    // scale comes after the unparenting, which may alter it to keep the world pose.
    Engine::Tweens::Kill(object);
    object.SetLocalScale(Engine::kOne);
}

Engine::Vec3 Transfer::PullBack(Engine::Vec3 target, Engine::Vec3 root, Engine::Vec3 from)
{
    // Height is left alone. With root at x 0, the item at x 2 and the target at x 0, the result is
    // x 0.2, on the item's side.
    return target - kPullBack * Engine::Vec3(root.x - from.x, 0, root.z - from.z);
}

Item& Transfer::Take(ItemType kind)
{
    Engine::Object& object = Pools().PopFromPool(kind);
    // A pooled object may still carry a tween from its last use, which would move it during the
    // new flight.
    Engine::Tweens::Kill(object);
    return *object.Get<Item>();
}

void Transfer::GiveBack(Item& item)
{
    // The item's present kind picks the pool, so itemType must not change between Take and here.
    Pools().PushToPool(item.itemType, item.Owner());
}

// Call this before the item is added to `onto`, as NextPlace gives the place after those already
// there. The parent is set first because the slide runs in the root's local space; only X and Z
// move, so the item keeps the height it landed at.
void Transfer::Settle(Item& item, Engine::Object& root, const ItemStack& onto)
{
    Engine::Object& object = item.Owner();
    object.SetParent(root, Engine::Keep::WorldPose);
    object.SetLocalScale(Engine::kOne);
    const Engine::Vec3 place = onto.NextPlace(item);
    Engine::Tweens::MoveLocal(object, Engine::Axis::X, place.x, kSlideSeconds);
    Engine::Tweens::MoveLocal(object, Engine::Axis::Z, place.z, kSlideSeconds);
}

Item* Transfer::PlayerTop(ItemType kind)
{
    auto& carried = ThePlayer().GetItems();
    Item* top = carried.IsEmpty() ? nullptr : carried.Last().Get();
    return top && top->itemType == kind ? top : nullptr;
}

void Transfer::TakeFromPlayer(Item& item)
{
    GameManager& game = Game();
    Player& player = game.Player();
    // A kind without an entry in the counts is left uncounted.
    if (int* count = game.ItemCount().Find(item.itemType))
        --*count;
    game.ItemChange.Raise();
    auto& carried = player.GetItems();
    // The top, always: look there first.
    if (!carried.IsEmpty() && carried.Last().Get() == &item)
        carried.RemoveAt(carried.Count() - 1);
    else
        carried.Remove(item);
    player.ItemReposition(0);
    game.ItemCountInit();
}

void Transfer::HandToCustomer(Customer& customer, Item& item, bool keepScale)
{
    item.Owner().SetParent(static_cast<Engine::Object&>(customer.ItemParent()), Engine::Keep::WorldPose);
    if (!keepScale)
        item.Owner().SetLocalScale(Engine::kOne);
    // Added before the re-stacking, so that the new item is laid in place with the others.
    customer.GetItems().Add(item);
    customer.ItemReposition();
    if (auto animator = customer.Owner().GetInChildren<Engine::Animator>())
        animator->SetFloat("Carry", 1);
}

Engine::Vec3 Transfer::StackTarget(const Engine::Object& root, const ItemStack& stack, int count, const Item& item)
{
    const Engine::Vec3 base = root.Position();
    // One kind of goods to a stack, so the count tells the place, with the items still in the air; above the drawn
    // layers, the place on the top one.
    const Engine::Vec3 target = root.ToWorld(stack.Grid().Place(stack.Grid().ShownIndex(count), item));
    return count > 0 ? PullBack(target, base, item.Transform().Position()) : target;
}

// The loop has no end of its own and runs until its routine is stopped. `restack` is taken by
// value so that it lives in the coroutine, past the end of the caller's statement.
Engine::Routine Transfer::Restacking(Engine::Callback<> restack)
{
    for (;;)
    {
        co_await Engine::Seconds(kRestackSeconds);
        restack();
    }
}

float Transfer::Height(const Engine::List<Engine::Ref<Item>>& items)
{
    float height = 0;
    for (const auto& entry : items)
        if (const Item* item = entry.Get())
            height += item->itemSizeY;
    return height;
}

int Transfer::OrderTotal(const CostMap& order)
{
    int total = 0;
    for (const auto& [kind, count] : order)
        total += count;
    return total;
}

void Transfer::TakeFromOrder(CostMap& order, ItemType kind)
{
    // A kind the order does not hold changes nothing. A count of 2 becomes 1 and stays; a count of
    // 1 is removed, so a filled order ends up empty.
    if (int* count = order.Find(kind))
        if (--*count <= 0)
            order.Remove(kind);
}

namespace
{

// An entry found empty is filled from Instance(), at whichever call that happens. The result is
// dereferenced untested, so the manager must exist by then.
template <class Manager>
Manager& Registered(Engine::Ref<Manager>& entry)
{
    if (!entry)
        entry = Manager::Instance();
    return *entry;
}

} // namespace

GameManager& Transfer::Game()
{
    return Registered(Singletons::gameManager);
}

SoundManager& Transfer::Sound()
{
    return Registered(Singletons::soundManager);
}

ObjectPoolManager& Transfer::Pools()
{
    return Registered(Singletons::objectPoolManager);
}

FollowCamera& Transfer::Camera()
{
    return Registered(Singletons::followCamera);
}

GuideManager& Transfer::Guide()
{
    return Registered(Singletons::guideManager);
}

AnalyticsManager& Transfer::Analytics()
{
    return Registered(Singletons::analyticsManager);
}

OrderBalloonManager& Transfer::Balloons()
{
    return Registered(Singletons::orderBalloonManager);
}

Player& Transfer::ThePlayer()
{
    return Game().Player();
}

bool TransferPace::Holds()
{
    // Time beyond the wait is carried over. With a wait of 0.05 and a frame of 0.12, `waited` goes
    // 0.12, 0.07, 0.02: two more items leave in that frame before the next pause.
    if (waited <= wait)
    {
        waited += Engine::Time::SmoothDelta();
        return true;
    }
    waited -= wait;
    return false;
}
