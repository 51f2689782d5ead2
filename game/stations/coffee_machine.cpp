/*
 * Runs two routines over one stack of cups. MakeIngredients starts when the machine is shown,
 * fills the grid through GetItem up to the grade's maximum, then starts itself anew and waits for
 * room. PickupIngredients starts when the player arrives and flies cups from the top of the stack
 * to the player, which makes that room. It holds back while workerPickupEnter is set and sets
 * isPlayerEnter once its own turn comes. Hiding the machine stops the brewing and empties the
 * list.
 */
#include "game/stations/coffee_machine.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/sound/sound_source.h"
#include "engine/tween/tweens.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/user_options.h"
#include "game/stations/item.h"
#include "game/stations/transfer.h"

#include <algorithm>

namespace
{

constexpr Engine::RoutineName kReposition = "Reposition";
constexpr Engine::RoutineName kMakeIngredients = "MakeIngredients";
constexpr Engine::RoutineName kPickupIngredients = "PickupIngredients";
/// Cups stand across the machine's grid.
constexpr Engine::Vec3 kCupTurn{0, 90, 0};
/// Seconds a cup landing on a swaying stack takes to stand straight.
constexpr float kStraightenSeconds = 0.2f;

} // namespace

void CoffeeMachine::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("_coffeeTransform", _coffeeTransform);
    fields("_animator", _animator);
    fields("_audioSource", _audioSource);
    fields("_ingredientType", _ingredientType);
    fields("_delay", _delay);
    fields("_maxValue", _maxValue);
    fields("_maxObject", _maxObject);
    fields("raw", raw);
    fields("col", col);
}

int CoffeeMachine::CurrentMax() const
{
    // A grade outside the list is clamped: with three entries, grade 5 reads index 2. An empty
    // list gives 0, at which IsFull holds even for a bare grid, so nothing is brewed.
    return _maxValue.IsEmpty() ? 0 : _maxValue[std::clamp(_level, 0, _maxValue.Count() - 1)];
}

float CoffeeMachine::BrewSeconds() const
{
    return _delay.IsEmpty() ? 0 : _delay[std::clamp(_level, 0, _delay.Count() - 1)];
}

void CoffeeMachine::GetItem(ItemType kind)
{
    if (IsFull())
        return;
    Item& cup = Transfer::Take(kind);
    cup.Owner().SetParent(*_coffeeTransform, Engine::Keep::WorldPose);
    _ingredients.Add(cup);
    ItemReposition();
}

void CoffeeMachine::ItemReposition()
{
    // Gone cups must leave first, since the loop dereferences each entry and a cup's index decides
    // its place.
    _ingredients.DropGone();
    const ItemGrid grid{raw, col};
    for (int i = 0; i < _ingredients.Count(); ++i)
    {
        Item& cup = *_ingredients.Items()[i];
        cup.Transform().SetLocalPosition(grid.Place(i, cup));
        cup.Transform().SetLocalEuler(kCupTurn);
    }
}

void CoffeeMachine::SetCount(int count)
{
    // GetItem does nothing once the grid is full, so a count above the maximum is cut off there.
    for (int i = 0; i < count; ++i)
        GetItem(_ingredientType);
    if (IsFull())
        ShowFull(true);
}

void CoffeeMachine::ShowFull(bool full)
{
    if (_maxObject)
        _maxObject->SetActive(full);
}

void CoffeeMachine::Update()
{
    // Read every frame, so a changed sound setting also reaches a brewing sound that is already
    // playing.
    if (_audioSource)
        _audioSource->SetMuted(!UserOptions::EnableSound());
}

void CoffeeMachine::OnEnable()
{
    Area::OnEnable();
    StartRoutine(kReposition, Transfer::Restacking([this] { ItemReposition(); }));
    StartRoutine(kMakeIngredients, MakeIngredients());
}

void CoffeeMachine::OnDisable()
{
    isPlayerEnter = false;
    workerTarget = nullptr;
    workerPickupEnter = false;
    StopRoutine(kReposition);
    StopRoutine(kMakeIngredients);
    // The cups stay with their pool; a stage change takes them back.
    _ingredients.Clear();
}

/// Brews until the stack is full, then waits for someone to take a cup.
Engine::Routine CoffeeMachine::MakeIngredients()
{
    co_await Engine::Seconds(kWarmUpSeconds);
    if (Engine::Tweens::IsTweening(Transform())) // still popping in after its build
        co_await Engine::While([this] { return Engine::Tweens::IsTweening(Transform()); });
    if (IsFull())
    {
        ShowFull(true);
        co_await Engine::While([this] { return IsFull(); });
    }

    if (_audioSource)
        _audioSource->Play();
    if (_animator)
        _animator->SetBool("On", true);
    ShowFull(false);
    // The grade is read anew for every cup, so an upgrade counts from the next one.
    while (!IsFull())
    {
        // The flag is spent on one cup; the next one waits the full delay.
        if (firstCreate)
            firstCreate = false;
        else
            co_await Engine::Seconds(BrewSeconds());
        GetItem(_ingredientType);
    }

    ShowFull(true);
    if (_audioSource)
        _audioSource->Stop();
    if (_animator)
        _animator->SetBool("On", false);
    // The new run warms up again, then waits at its IsFull check until a cup is taken.
    StartRoutine(kMakeIngredients, MakeIngredients());
}

void CoffeeMachine::OnPlayerArrived()
{
    StartRoutine(kPickupIngredients, PickupIngredients());
}

void CoffeeMachine::OnPlayerLeft()
{
    // The stopped routine can no longer clear this flag itself, so it is cleared here.
    isPlayerEnter = false;
    StopRoutine(kPickupIngredients);
}

Engine::Routine CoffeeMachine::PickupIngredients()
{
    if (workerPickupEnter)
        co_await Engine::While([this] { return workerPickupEnter; });
    isPlayerEnter = true;

    Player& player = Transfer::ThePlayer();
    auto& carried = player.GetItems();
    // The first carried item stands for the whole load: a player carrying another kind gets no
    // cups.
    if (!carried.IsEmpty() && carried[0]->itemType != _ingredientType)
        co_return;
    if (!Transfer::GuideStep(7))
        Transfer::GuideStep(19);

    // Room for 6, 2 carried and 3 on the grid give min(4, 3) = 3. This sets only the pace and the
    // clicks; the loop checks anew, so cups brewed meanwhile are taken too.
    const int remaining = std::min(player.MaxCount() - carried.Count(), _ingredients.Count());
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(remaining)};
    // Count and height are tracked here because a cup is handed to the player only when it lands;
    // the player's own list would miss those still in flight.
    int carriedCount = carried.Count();
    float carriedHeight = Transfer::Height(carried);

    while (!_ingredients.IsEmpty() && carriedCount < player.MaxCount())
    {
        Item* taken = _ingredients.TakeTop();
        if (!taken)
            continue;
        Item& cup = *taken;
        const Engine::Vec3 carryPoint = player.ItemParent().Position();
        const Engine::Vec3 from = cup.Transform().Position();
        Transfer::Detach(cup, false);
        Transfer::Click(remaining, current);

        // The landing callbacks run after this step has passed, so they hold the cup by a Ref of
        // their own.
        const Engine::Ref<Item> flying = cup;
        if (player.isStackItemsMove && !carried.IsEmpty())
        {
            // The carried stack sways as a chain while the player walks: the cup rides on its top item.
            cup.Owner().SetParent(carried.Last()->Owner(), Engine::Keep::WorldPose);
            Engine::Tweens::RotateLocal(cup.Owner(), Engine::kZero, kStraightenSeconds);
            const Engine::Vec3 onTop{0, cup.itemSizeY, 0};
            cup.ParabolaLocal(onTop, Item::kFlightSeconds, Item::kArcHeight, [flying, onTop] {
                flying->Transform().SetLocalPosition(onTop);
                Transfer::ThePlayer().GetItem(*flying, 0);
                Transfer::Game().ItemChange.Raise();
            });
        }
        else
        {
            Engine::Vec3 target = carryPoint + Engine::kUp * carriedHeight;
            if (carriedHeight > 0)
                target = Transfer::PullBack(target, carryPoint, from);
            cup.Parabola(target, Item::kFlightSeconds, Item::kArcHeight, [flying] {
                Transfer::ThePlayer().GetItem(*flying, 0);
                // The target was fixed at take-off, so a player who has moved since gets the cup
                // off centre; the slide brings its local x and z to 0.
                Engine::Tweens::MoveLocal(flying->Owner(), Engine::Axis::X, 0, Transfer::kSlideSeconds);
                Engine::Tweens::MoveLocal(flying->Owner(), Engine::Axis::Z, 0, Transfer::kSlideSeconds);
                Transfer::Game().ItemChange.Raise();
            });
        }
        Transfer::Game().ItemCountInit();
        ItemReposition();
        --current;
        while (pace.Holds())
            co_await Engine::NextFrame();
        ++carriedCount;
        carriedHeight += cup.itemSizeY;
    }

    // While the player has room, the pickup starts over after a pause and so collects cups as they
    // are brewed. With a full load it ends and clears the flag.
    if (carriedCount < player.MaxCount())
    {
        co_await Engine::Seconds(Transfer::kRetrySeconds);
        StartRoutine(kPickupIngredients, PickupIngredients());
    }
    else
        isPlayerEnter = false;
}
