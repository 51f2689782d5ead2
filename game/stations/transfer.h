#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"

namespace Engine
{
class Object;
class Transform;
} // namespace Engine

class AnalyticsManager;
class Customer;
class FollowCamera;
class GameManager;
class GuideManager;
class ObjectPoolManager;
class OrderBalloonManager;
class SoundManager;
class Item;
class ItemStack;
class Player;

/// How goods move between the player and a station, told once for all stations: the gate at the trigger, the pace
/// of a run, the click and tap of each item, and the places items fly to.
class Transfer
{
public:
    /// The most time a run takes, whatever the number of items; below five items each takes `kLongestWait`.
    static constexpr float kRunSeconds = 0.5f;
    static constexpr float kLongestWait = 0.1f;
    /// Seconds a pickup waits before it looks again for goods that were made meanwhile.
    static constexpr float kRetrySeconds = 0.1f;
    /// Seconds between two re-stackings of a station that keeps stacks of its own.
    static constexpr float kRestackSeconds = 0.1f;
    /// Seconds a landed item takes to slide into its column.
    static constexpr float kSlideSeconds = 0.5f;
    /// Share of the way back towards the item's start that a target on a stack is moved, so the item drops in
    /// from its own side and slides into place.
    static constexpr float kPullBack = 0.1f;

    /// Seconds between two items of a run of `count`: `kRunSeconds / count`, at most `kLongestWait`.
    static float WaitTime(int count, float runSeconds = kRunSeconds);

    /// Whether `other` is the player and the game lets stations react to it now (`SpotHold`). It asks for no second
    /// telling: the spot's own gate does.
    static bool Admits(const Engine::Object& other);
    static bool IsPlayer(const Engine::Object& other);

    /// On the first stage at guide step `step`: hides the step (the guide moves on), then shows the next if
    /// `showNext`.
    static bool GuideStep(int step, bool hide = true, bool showNext = true);

    /// The rising click of item `remaining - current` of a run, and the light tap.
    static void Click(int remaining, int current);

    /// Lifts an item off whatever holds it, keeping its world pose, ready to fly.
    static void Detach(Item& item, bool upright);
    /// `target` moved a tenth of the horizontal way back towards `from`.
    static Engine::Vec3 PullBack(Engine::Vec3 target, Engine::Vec3 root, Engine::Vec3 from);

    /// A free item of `kind` from the pools, its tweens stopped.
    static Item& Take(ItemType kind);
    /// Gives an item back to the pool of its kind.
    static void GiveBack(Item& item);

    /// Parents a landed item to `root` and slides it across to its place on top of `onto`, which it joins next.
    static void Settle(Item& item, Engine::Object& root, const ItemStack& onto);

    /// The player's top item when it is of `kind`; null when the player carries nothing or another kind on top.
    static Item* PlayerTop(ItemType kind);
    /// The player hands its top item to a station: it leaves the carried stack and the carried counts.
    static void TakeFromPlayer(Item& item);
    /// A sold item that has landed joins what `customer` holds, on top, and the customer carries. At scale 1, unless
    /// `keepScale`.
    static void HandToCustomer(Customer& customer, Item& item, bool keepScale = false);
    /// Where an item lifted off the player lands as the `count`-th of `stack` under `root`: in its place on the
    /// stack's grid, and, when the stack is not empty, pulled back towards the item's side.
    static Engine::Vec3 StackTarget(const Engine::Object& root, const ItemStack& stack, int count, const Item& item);

    /// The routine "Reposition" of a station that keeps stacks of its own: `restack` every `kRestackSeconds`, the
    /// first time that long after it starts, for as long as the station is enabled.
    static Engine::Routine Restacking(Engine::Callback<> restack);

    /// Sum of the heights of `items`, gone ones left out.
    static float Height(const Engine::List<Engine::Ref<Item>>& items);
    /// Items an order still wants, all kinds together.
    static int OrderTotal(const CostMap& order);
    /// One fewer of `kind` in the order; an entry that reaches 0 leaves it.
    static void TakeFromOrder(CostMap& order, ItemType kind);

    static GameManager& Game();
    static Player& ThePlayer();
    // The scene's managers, entered in the registry on first use whatever the order in which the scene woke.
    static SoundManager& Sound();
    static ObjectPoolManager& Pools();
    static FollowCamera& Camera();
    static GuideManager& Guide();
    static AnalyticsManager& Analytics();
    static OrderBalloonManager& Balloons();
};

/// The wait between two items of a run. The first item goes at once; a long frame lets several go in a row,
/// because what is left of the frame counts towards the next item.
///
///     while (pace.Holds())
///         co_await Engine::NextFrame();
struct TransferPace
{
    float wait = Transfer::kLongestWait;
    float waited = 0;

    bool Holds();
};
