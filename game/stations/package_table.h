#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/item_type.h"
#include "game/stations/area.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

#include <array>

namespace Engine
{
class Animator;
}

class Item;
class PackageTableStorage;
class Worker;

/// Packs coffee into packages for the drive-through. Cups are unloaded onto its coffee stack at one spot, moved one
/// by one onto a tray of four, and every fourth cup turns the tray into a package that joins the package stack,
/// which is picked up at another spot. It packs while the player stands at it, or all the time with its clerk.
class PackageTable : public PlayerSpot<Area>
{
public:
    /// Cups on a tray, which make one package.
    static constexpr int kTraySlots = 4;

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Restores the coffee waiting to be packed.
    void SetIngredientCount(int count);
    /// Restores the finished packages.
    void SetItemCount(int count);
    /// What the save keeps of the coffee: the cups waiting and the cups on the tray, which a restore puts back on
    /// the coffee stack.
    int SavedIngredientCount() const;

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    /// Seconds per cup moved to the tray, by grade.
    const Engine::List<float>& Delay() const { return _delay; }
    void SetDelay(Engine::List<float> delay) { _delay = std::move(delay); }
    /// Most packages in stock, by grade.
    const Engine::List<int>& MaxItemValue() const { return _maxItemValue; }
    void SetMaxItemValue(Engine::List<int> most) { _maxItemValue = std::move(most); }
    /// Finished packages; the top is the last.
    Engine::List<Engine::Ref<Item>>& StorageItems() { return _storageItems.Items(); }
    void ItemReposition();
    /// Coffee waiting to be packed.
    Engine::List<Engine::Ref<Item>>& StorageIngredients() { return _storageIngredients.Items(); }
    ItemStack& IngredientStack() { return _storageIngredients; }
    int MaxIngredientValue() const { return _maxIngredientValue; }
    void IngredientReposition();
    bool HasClerk() const;
    /// Cups on the tray now; the next goes into slot `packageStep`.
    int TrayCount() const;

    /// The player's unloading and pickup, as the two spots start and stop them.
    void StartStorage();
    void StopStorage();
    void StartPickUp();
    void StopPickUp();

    /// Its unloading spot.
    Engine::Ref<PackageTableStorage> packageTableStorage;
    Engine::Ref<Engine::Object> sellBoard;
    Engine::Ref<Engine::Animator> sellBoardAnimator;
    /// The clerk; shown means the table packs by itself.
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Engine::Animator> workerAnimator;
    ItemType ingredientType = ItemType::Coffee;
    Engine::Ref<Engine::Object> ingredientsTransform;
    /// The package kind it makes.
    ItemType itemType = ItemType::CoffeePackage;
    Engine::Ref<Engine::Object> itemsTransform;
    Engine::Ref<Engine::Object> coffeeTrayTransform;
    Engine::Ref<Engine::Object> coffeeTray;
    Engine::Ref<Worker> workerIngredientTarget;
    bool workerIngredientStorageEnter = false;
    Engine::Ref<Worker> workerItemTarget;
    bool workerItemPickupEnter = false;
    bool isPlayerIngredientEnter = false;
    bool isPlayerItemEnter = false;
    /// The next tray slot, 0 to 3. Slots below it hold a cup, the others are free.
    int packageStep = 0;
    /// Local places of the four slots, in slot order.
    std::array<Engine::Vec3, kTraySlots> trayPosition{Engine::Vec3{-0.25f, 0, 0.25f}, Engine::Vec3{0.25f, 0, 0.25f},
                                                      Engine::Vec3{-0.25f, 0, -0.25f}, Engine::Vec3{0.25f, 0, -0.25f}};
    /// The coffee count as the unloading and packing last read it.
    int storageItemCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Without a clerk the player packs, once the table has made its first package.
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

    int _level = 0;
    int _maxIngredientValue = 50;
    Engine::List<float> _delay;
    Engine::List<int> _maxItemValue;
    Engine::Ref<Engine::Object> _maxIngredientObject;
    Engine::Ref<Engine::Object> _maxItemObject;
    ItemStack _storageItems;
    ItemStack _storageIngredients;
    /// The tray slots.
    std::array<Engine::Ref<Item>, kTraySlots> coffee{};

private:
    Engine::Routine Storage();
    Engine::Routine PickUp();
    /// The player's packing and the clerk's share this loop; `clerk` sets the clerk's animation.
    Engine::Routine Packaging(bool clerk);
    /// One run of packing: the cups there are, while the package stack has room.
    Engine::Routine PackBatch(bool clerk);
    Engine::Routine WorkerPackaging();

    /// Moves the top cup onto the tray, and when it is the fourth turns the tray into a package that flies onto
    /// the package stack, `packages` high. All in one step, so that the tray and `packageStep` always agree,
    /// whenever the packing is cut short. True when a package was made.
    bool PackOne(int packages);
    int MostPackages() const;
    float PackSeconds() const;
    bool PackagesFull() const;
    void ShowFull();
};

/// The spot where the player unloads coffee onto a package table.
class PackageTableStorage : public PlayerSpot<Engine::Component>
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }

protected:
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Ref<PackageTable> _packageTable;
};

/// The spot where the player picks up a package table's packages.
class PackageTablePickup : public PlayerSpot<Engine::Component>
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }

protected:
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Ref<PackageTable> _packageTable;
};
