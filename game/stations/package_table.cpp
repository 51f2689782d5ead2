/*
 * Turns coffee into packages. The player unloads cups onto one stack, a packing routine carries
 * them to a tray one at a time, and each full tray becomes a package on a second stack, from which
 * the player picks it up. Unloading and picking up are started and stopped by the two trigger
 * areas at the end; packing runs for the clerk or for a player at the table. Goods in flight join
 * their stack or the player only on landing, so the loops that aim them keep counts of their own.
 * While a worker's enter flag is set, the player's transfer waits.
 */
#include "game/stations/package_table.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/stations/item.h"
#include "game/stations/transfer.h"

#include <algorithm>

namespace
{

// A routine is stopped by the name it was started under. Packing has two names, so that a player
// who leaves the table stops only the player's own packing and not the clerk's.
constexpr Engine::RoutineName kReposition = "Reposition";
constexpr Engine::RoutineName kWorkerPackaging = "WorkerPackaging";
constexpr Engine::RoutineName kPackaging = "Packaging";
constexpr Engine::RoutineName kStorage = "Storage";
constexpr Engine::RoutineName kPickUp = "PickUp";
/// Seconds after a cup has gone onto the tray, and after a package has been made.
constexpr float kTraySeconds = 0.1f;
constexpr float kPackageSeconds = 0.2f;
/// The guide's steps here: unloading coffee, the first package, picking packages up.
constexpr int kStorageStep = 20;
constexpr int kPackageStep = 21;
constexpr int kPickUpStep = 22;

} // namespace

void PackageTable::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("packageTableStorage", packageTableStorage);
    fields("sellBoard", sellBoard);
    fields("sellBoardAnimator", sellBoardAnimator);
    fields("workerObject", workerObject);
    fields("workerAnimator", workerAnimator);
    fields("ingredientType", ingredientType);
    fields("ingredientsTransform", ingredientsTransform);
    fields("itemType", itemType);
    fields("itemsTransform", itemsTransform);
    fields("coffeeTrayTransform", coffeeTrayTransform);
    fields("coffeeTray", coffeeTray);
    fields("_delay", _delay);
    fields("_maxItemValue", _maxItemValue);
    fields("_maxIngredientValue", _maxIngredientValue);
    fields("_itemGrid", _storageItems.Grid());
    fields("_ingredientGrid", _storageIngredients.Grid());
    fields("_maxIngredientObject", _maxIngredientObject);
    fields("_maxItemObject", _maxItemObject);
}

void PackageTable::Check() const
{
    Engine::Require(static_cast<bool>(ingredientsTransform), "ingredientsTransform",
                    "a package table needs its coffee stack");
    Engine::Require(static_cast<bool>(itemsTransform), "itemsTransform", "a package table needs its package stack");
    Engine::Require(static_cast<bool>(coffeeTrayTransform), "coffeeTrayTransform", "a package table needs its tray");
    Engine::Require(!_delay.IsEmpty(), "_delay", "needs a delay for its first grade");
    Engine::Require(!_maxItemValue.IsEmpty(), "_maxItemValue", "needs a maximum for its first grade");
}

bool PackageTable::HasClerk() const
{
    return workerObject && workerObject->IsActive();
}

int PackageTable::TrayCount() const
{
    return static_cast<int>(
        std::ranges::count_if(coffee, [](const Engine::Ref<Item>& cup) { return cup.Get() != nullptr; }));
}

// Cups on the tray count as coffee, for restoring knows only the stack: 5 stacked and 3 on the
// tray are saved as 8 and come back as a stack of 8 with an empty tray.
int PackageTable::SavedIngredientCount() const
{
    return _storageIngredients.Count() + TrayCount();
}

void PackageTable::SetIngredientCount(int count)
{
    _storageIngredients.Restore(ingredientType, *ingredientsTransform, count);
}

void PackageTable::SetItemCount(int count)
{
    _storageItems.Restore(itemType, *itemsTransform, count);
    // A stack restored full shows its sign at once, without waiting for a packing routine to run.
    if (PackagesFull())
        ShowFull();
}

void PackageTable::ItemReposition()
{
    _storageItems.Lay();
}

void PackageTable::IngredientReposition()
{
    _storageIngredients.Lay();
}

// A table without entries gives 0, which makes even an empty stack count as full and so keeps
// packing from starting. With three entries, level 4 uses the third.
int PackageTable::MostPackages() const
{
    // A grade the record does not reach packs to the last grade's maximum.
    return _maxItemValue.IsEmpty() ? 0 : _maxItemValue[std::clamp(_level, 0, _maxItemValue.Count() - 1)];
}

float PackageTable::PackSeconds() const
{
    return _delay.IsEmpty() ? 0 : _delay[std::clamp(_level, 0, _delay.Count() - 1)];
}

// Not a test for equality, because a restored stack may hold more than the present grade allows.
bool PackageTable::PackagesFull() const
{
    return _storageItems.Count() >= MostPackages();
}

void PackageTable::ShowFull()
{
    if (_maxItemObject)
        _maxItemObject->SetActive(true);
}

void PackageTable::OnEnable()
{
    Area::OnEnable();
    StartRoutine(kReposition, Transfer::Restacking([this] {
                     IngredientReposition();
                     ItemReposition();
                 }));
    // Started whether or not there is a clerk; the routine itself waits for one to appear.
    StartRoutine(kWorkerPackaging, WorkerPackaging());
    if (sellBoardAnimator)
        sellBoardAnimator->SetBool("On", true);
}

void PackageTable::OnDisable()
{
    // A worker's flag left set would keep the player's next unloading or pick-up waiting for a
    // worker who is no longer there.
    isPlayerIngredientEnter = false;
    isPlayerItemEnter = false;
    workerIngredientTarget = nullptr;
    workerItemTarget = nullptr;
    workerIngredientStorageEnter = false;
    workerItemPickupEnter = false;
    StopRoutine(kReposition);
    StopRoutine(kWorkerPackaging);
    // The goods stay with their pool; a stage change takes them back. The tray starts again at its first slot, so
    // that a table enabled anew never finds a slot at odds with its step.
    _storageIngredients.Clear();
    _storageItems.Clear();
    coffee.fill(nullptr);
    packageStep = 0;
}

void PackageTable::OnPlayerArrived()
{
    // Beside a clerk the player does not pack, as two packing routines would share one tray and
    // one `packageStep`.
    if (!_storageItems.IsEmpty() && !HasClerk())
        StartRoutine(kPackaging, Packaging(false));
}

// Packing may stop in the middle of a tray. The cups and `packageStep` are kept, so with three
// cups on the tray the next run only has to add the fourth.
void PackageTable::OnPlayerLeft()
{
    StopRoutine(kPackaging);
}

void PackageTable::StartStorage()
{
    StartRoutine(kStorage, Storage());
}

// The flag is cleared here as well, since a stopped routine never reaches the line that clears it
// at its own end.
void PackageTable::StopStorage()
{
    isPlayerIngredientEnter = false;
    StopRoutine(kStorage);
}

void PackageTable::StartPickUp()
{
    StartRoutine(kPickUp, PickUp());
}

void PackageTable::StopPickUp()
{
    isPlayerItemEnter = false;
    StopRoutine(kPickUp);
}

// Hands over the player's cups one by one until none is left or the stack has reached its limit.
// The pace follows from the load at the start, and `current` counts down from it for the click.
Engine::Routine PackageTable::Storage()
{
    if (workerIngredientStorageEnter)
        co_await Engine::While([this] { return workerIngredientStorageEnter; });
    isPlayerIngredientEnter = true;
    GameManager& game = Transfer::Game();
    if (game.ItemCount().Get(ingredientType) <= 0)
        co_return;
    Transfer::GuideStep(kStorageStep, true, false);

    auto& carried = game.Player().GetItems();
    storageItemCount = _storageIngredients.Count();
    const int remaining = carried.Count();
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(remaining)};
    for (;;)
    {
        if (carried.IsEmpty() || storageItemCount >= _maxIngredientValue)
            break;
        if (workerIngredientStorageEnter)
        {
            co_await Engine::While([this] { return workerIngredientStorageEnter; });
            // The worker may have changed the stack during the wait, so the height for the next
            // cup is read anew.
            storageItemCount = _storageIngredients.Count();
        }
        Item* top = Transfer::PlayerTop(ingredientType);
        if (!top)
            break;
        Item& cup = *top;
        // Cups still in flight are not on the stack yet: a quick run aims several at one height, and the re-stack
        // puts them right.
        const Engine::Vec3 target =
            Transfer::StackTarget(*ingredientsTransform, _storageIngredients, storageItemCount, cup);
        Transfer::Click(remaining, current);
        Transfer::Detach(cup, true);
        // Copied into the callback, because the loop has moved on to other cups by the time this
        // one lands.
        const Engine::Ref<PackageTable> table = *this;
        const Engine::Ref<Item> flying = cup;
        cup.Parabola(target, Item::kFlightSeconds, Item::kArcHeight, [table, flying] {
            PackageTable& landed = *table;
            Transfer::Settle(*flying, *landed.ingredientsTransform, landed._storageIngredients);
            landed._storageIngredients.Add(*flying);
            landed.IngredientReposition();
        });
        // The cup leaves the player's list at take-off and not on landing; otherwise the next
        // round would find the same cup on top.
        Transfer::TakeFromPlayer(cup);
        storageItemCount = _storageIngredients.Count();
        --current;
        // As long as the pace does not hold, the loop goes on within the same frame, so several
        // cups can leave in one.
        while (pace.Holds())
            co_await Engine::NextFrame();
    }
    isPlayerIngredientEnter = false;
    IngredientReposition();
}

Engine::Routine PackageTable::PickUp()
{
    if (workerItemPickupEnter)
        co_await Engine::While([this] { return workerItemPickupEnter; });
    isPlayerItemEnter = true;

    Player& player = Transfer::ThePlayer();
    auto& carried = player.GetItems();
    // Only the bottom item is looked at, which relies on the player carrying one kind at a time.
    // Someone holding another kind gets no package.
    if (!carried.IsEmpty() && carried[0]->itemType != itemType)
        co_return;
    Transfer::GuideStep(kPickUpStep);

    // Serves the click only: with room for 3 more and 5 packages on the table it is 3. The loop
    // tests the stack and the player's room itself.
    const int remaining = std::min(player.MaxCount() - carried.Count(), _storageItems.Count());
    int current = remaining;
    // Paced by what the player carries at the start, not by what it takes.
    TransferPace pace{Transfer::WaitTime(carried.Count())};
    // Packages in flight are not in the player's list yet. These two run ahead of it, so that each
    // package flies to the height above the one before and no more are taken than the player can
    // hold.
    int carriedCount = carried.Count();
    float carriedHeight = Transfer::Height(carried);
    const GameManager& game = Transfer::Game();

    while (!_storageItems.IsEmpty() && carriedCount < player.MaxCount())
    {
        Item* taken = _storageItems.TakeTop();
        if (!taken)
            continue;
        Item& package = *taken;
        Transfer::Click(remaining, current);
        Transfer::Detach(package, false);
        const Engine::Transform& carry = player.ItemParent();
        const Engine::Vec3 target = carry.Position() + carry.Forward() * game.coffeePackagePositionZ +
                                    Engine::kUp * (carriedHeight + game.coffeePackagePositionY);
        const Engine::Ref<Item> flying = package;
        package.Parabola(target, Item::kFlightSeconds, Item::kArcHeight, [flying] {
            Transfer::ThePlayer().GetItem(*flying, 0);
            Transfer::Game().ItemChange.Raise();
        });
        ItemReposition();
        // With a maximum of 10, going from 10 to 9 hides the sign, while a restored surplus going
        // from 12 to 11 leaves it on.
        if (!PackagesFull() && _maxItemObject)
            _maxItemObject->SetActive(false);
        --current;
        while (pace.Holds())
            co_await Engine::NextFrame();
        ++carriedCount;
        carriedHeight += package.itemSizeY;
    }

    // A full player keeps the flag until it leaves the spot; otherwise it waits for the next package.
    if (carriedCount >= player.MaxCount())
        co_return;
    co_await Engine::Seconds(Transfer::kRetrySeconds);
    // The new run counts the player's load and height afresh. It starts under the same name, so
    // `StopPickUp` ends it too.
    StartRoutine(kPickUp, PickUp());
}

// Moves one cup from the stack to the tray and returns true only when that cup completed a
// package. `packages` counts the finished ones including those in flight, and decides where a new
// one will lie.
bool PackageTable::PackOne(int packages)
{
    Item* taken = _storageIngredients.TakeTop();
    storageItemCount = _storageIngredients.Count();
    if (!taken)
        return false;
    Item& cup = *taken;
    if (coffee[packageStep])
    {
        // Only a step that lost track could find its slot taken: the cup goes back rather than be lost.
        _storageIngredients.Add(cup);
        return false;
    }
    coffee[packageStep] = cup;
    Engine::Object& object = cup.Owner();
    // A movement still running on the cup, such as one from the re-stack, would pull against its
    // flight to the tray.
    Engine::Tweens::Kill(object);
    // Keeping the world pose lets the flight start where the cup stood on the stack.
    object.SetParent(*coffeeTrayTransform, Engine::Keep::WorldPose);
    object.SetLocalScale(Engine::kOne);
    cup.ParabolaLocal(trayPosition[packageStep], Item::kFlightSeconds, Item::kArcHeight, nullptr);
    // Steps 0, 1 and 2 move on and return below; from step 3 the remainder is 0, which both marks
    // the tray as full and points to its first slot again.
    packageStep = (packageStep + 1) % kTraySlots;
    if (packageStep != 0)
        return false;

    // The fourth cup is on its way: the tray becomes a package, the cups go back to their pool.
    for (Engine::Ref<Item>& slot : coffee)
    {
        if (Item* onTray = slot.Get())
            Transfer::GiveBack(*onTray);
        slot = nullptr;
    }
    Item& package = Transfer::Take(itemType);
    Engine::Object& made = package.Owner();
    made.SetParent(nullptr, Engine::Keep::WorldPose);
    made.SetPosition(coffeeTrayTransform->Position());
    made.SetRotation(Engine::kNoRotation);
    made.SetLocalScale(Engine::kOne);
    made.SetActive(true);
    // Uses `packages` instead of the stack's own count: with 5 lying and 1 in the air the place is
    // worked out from 6, so the new package does not aim at the one still flying.
    const Engine::Vec3 target =
        itemsTransform->ToWorld(_storageItems.Grid().Place(_storageItems.Grid().ShownIndex(packages), package));
    const Engine::Ref<PackageTable> table = *this;
    const Engine::Ref<Item> flying = package;
    package.Parabola(target, Item::kFlightSeconds, Item::kArcHeight, [table, flying] {
        PackageTable& landed = *table;
        flying->Owner().SetParent(*landed.itemsTransform, Engine::Keep::WorldPose);
        flying->Owner().SetLocalScale(Engine::kOne);
        landed._storageItems.Add(*flying);
        landed.ItemReposition();
        Transfer::GuideStep(kPackageStep);
    });
    return true;
}

// Never returns by itself: it waits until there is both coffee and room, packs a batch and starts
// over, until its routine is stopped. The sign goes up before the wait, as nothing else in the
// loop would show it.
Engine::Routine PackageTable::Packaging(bool clerk)
{
    for (;;)
    {
        if (PackagesFull())
            ShowFull();
        if (_storageIngredients.IsEmpty() || PackagesFull())
            co_await Engine::While([this] { return _storageIngredients.IsEmpty() || PackagesFull(); });
        Engine::Routine batch = PackBatch(clerk);
        co_await std::move(batch);
    }
}

// Packs until the coffee runs out or the maximum is reached. Packages taken away meanwhile do not
// lower the local count; the next batch reads the stack again.
Engine::Routine PackageTable::PackBatch(bool clerk)
{
    // From here on the count also holds the packages still in flight.
    int packages = _storageItems.Count();
    while (!_storageIngredients.IsEmpty() && packages < MostPackages())
    {
        if (clerk && workerAnimator)
            workerAnimator->SetBool("Work", true);
        if (_maxItemObject)
            _maxItemObject->SetActive(false);
        co_await Engine::Seconds(PackSeconds());
        // The stack can be emptied during the wait, so the test of the loop is repeated before a
        // cup is taken.
        if (_storageIngredients.IsEmpty())
            break;
        const bool made = PackOne(packages);
        if (made)
            ++packages;
        co_await Engine::Seconds(kTraySeconds);
        // Comes on top of the tray pause. With a delay of 1 second, four cups take 4 × 1.1 seconds
        // and the finished package adds 0.2, making 4.6 seconds.
        if (made)
            co_await Engine::Seconds(kPackageSeconds);
        IngredientReposition();
    }
    // Between batches the clerk stands idle, while `Packaging` waits for coffee or room.
    if (clerk && workerAnimator)
        workerAnimator->SetBool("Work", false);
}

// The clerk is awaited once; after that, packing goes on until the table is disabled.
Engine::Routine PackageTable::WorkerPackaging()
{
    if (!HasClerk())
        co_await Engine::Until([this] { return HasClerk(); });
    Engine::Routine packing = Packaging(true);
    co_await std::move(packing);
}

void PackageTableStorage::Fields(Engine::FieldList& fields)
{
    fields("_packageTable", _packageTable);
}

void PackageTableStorage::OnPlayerArrived()
{
    PackageTable& table = *_packageTable;
    // Without coffee no routine starts, so the player's enter flag stays unset during such a
    // visit.
    if (Transfer::Game().ItemCount().Get(table.ingredientType) > 0)
        table.StartStorage();
}

void PackageTableStorage::OnPlayerLeft()
{
    _packageTable->StopStorage();
}

void PackageTablePickup::Fields(Engine::FieldList& fields)
{
    fields("_packageTable", _packageTable);
}

void PackageTablePickup::OnPlayerArrived()
{
    PackageTable& table = *_packageTable;
    // An empty stack starts no routine, and so raises no flag either.
    if (!table.StorageItems().IsEmpty())
        table.StartPickUp();
}

void PackageTablePickup::OnPlayerLeft()
{
    // Also ends the repeated tries that a pick-up makes while it waits for further packages.
    _packageTable->StopPickUp();
}
