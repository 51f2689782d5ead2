#include "tools/drive/built_in_player_errands.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/triggers/box_trigger.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/core/character_data.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tools/drive/built_in_player_scene.h"

#include <fmt/core.h>

#include <limits>
#include <vector>

namespace Drive
{
namespace
{

using namespace Engine;

// Seconds of standing at a place before the player looks for something better to do.
constexpr double kBuyPatience = 4;
constexpr double kCollectPatience = 2;
constexpr double kFetchPatience = 3;
constexpr double kStockPatience = 3;
constexpr double kSellPatience = 6;
/// The guide asks to sell: the first customer may still be on the way.
constexpr double kGuidedSellPatience = 20;
constexpr double kCleanPatience = 4;
constexpr double kThrowPatience = 3;
constexpr double kIdlePatience = 0.5;
constexpr double kPackPatience = 3;
constexpr double kUpgradePatience = 2;
constexpr double kCarSellPatience = 6;
/// The guide asks to sell to a car: the first one may still be on its way down the lane.
constexpr double kGuidedCarSellPatience = 30;
/// A machine with fewer cups than this is not worth the walk unless it is full.
constexpr int kWorthFetching = 3;
/// Bills on a pile that make it worth a walk before other work.
constexpr int kWorthCollecting = 15;
/// Packages, on the window and waiting on the table together, below which cups go to the package table first.
constexpr int kPackagesWanted = 4;
constexpr int kCupsPerPackage = 4;
/// Cups on the counter below which it is stocked before the package table.
constexpr int kCounterReserve = 6;

/// Whether one of the two lies below the other, or they are the same.
bool IsRelated(const Object& a, const Object& b)
{
    for (const Object* up = &a; up; up = up->Parent().Get())
        if (up == &b)
            return true;
    for (const Object* up = &b; up; up = up->Parent().Get())
        if (up == &a)
            return true;
    return false;
}

bool Starts(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

Counter* TheCounter()
{
    auto& counters = Game().Counters();
    return Nearest(counters, [](Counter&) { return true; });
}

PackageTable* ThePackageTable()
{
    auto& tables = Game().PackageTables();
    return Nearest(tables, [](PackageTable&) { return true; });
}

DriveCarCounter* TheWindow()
{
    auto& windows = Game().DriveCarCounters();
    return Nearest(windows, [](DriveCarCounter&) { return true; });
}

bool HasClerk(const Ref<Object>& clerk)
{
    return clerk && clerk->IsActiveInScene();
}

/// Whether the drive-through is short of packages: the cups on the package table and the packages on it and on the
/// window make fewer than it should have ready.
bool WantsPackages()
{
    PackageTable* table = ThePackageTable();
    DriveCarCounter* window = TheWindow();
    if (!table || !window)
        return false;
    const int ready = window->GetItems().Count() + table->StorageItems().Count();
    const int packing = table->StorageIngredients().Count() / kCupsPerPackage;
    return ready + packing < kPackagesWanted;
}

/// Doughnuts that the counter should have ready: fewer than its cups, since only some customers take them.
constexpr int kFoodReserve = 8;

/// Whether the counter has cups enough for a while: a cup sells for more there than in a package.
bool IsCounterStocked()
{
    Counter* counter = TheCounter();
    return !counter || counter->GetCoffeeList().Count() >= kCounterReserve;
}

/// Whether the player's step takes place at the drive-through: its marker stands at the window or the lane.
bool IsAtWindow(const Guide& step)
{
    const Object* marker = step.transform.Get();
    DriveCarCounter* window = TheWindow();
    return marker && window && IsRelated(*marker, window->Owner());
}

/// The office pad of the given kind, once its office is open.
Object* OfficePad(bool isStaffOffice)
{
    GameManager& game = Game();
    if (isStaffOffice)
    {
        for (const Ref<HRUpgradeAreaOpenArea>& spot : game.HRUpgradeAreaOpenAreas())
            if (spot && spot->hrUpgradeArea && spot->hrUpgradeArea->Owner().IsActiveInScene())
                return &spot->hrUpgradeArea->Owner();
        return nullptr;
    }
    for (const Ref<PlayerUpgradeAreaOpenArea>& spot : game.PlayerUpgradeAreaOpenArea())
        if (spot && spot->playerUpgradeArea && spot->playerUpgradeArea->Owner().IsActiveInScene())
            return &spot->playerUpgradeArea->Owner();
    return nullptr;
}

/// The centre of the card's buy button on the screen, while the panel shows it uncovered.
/// The card's buy button, or with `asksAd` its ad button, while it sells a level.
std::optional<Vec2> BuyButton(const OfficeCard& card, bool asksAd)
{
    const std::string cardPath =
        fmt::format("Interface/Upgrades/{}/{}", card.isStaffOffice ? "HRPanel" : "PlayerPanel", card.card);
    const Ref<Object> buy = Scene::Find(cardPath + (asksAd ? "/Ad" : "/Buy"));
    if (!buy || !buy->IsActiveInScene())
        return std::nullopt;
    // Short of money, an ad still buys the level; at the top, nothing does.
    for (const std::string_view cover : {"/BuyDisabled", "/BuyMax"})
        if (const Ref<Object> covering = Scene::Find(cardPath + std::string(cover));
            covering && covering->IsActiveInScene() && (!asksAd || cover == "/BuyMax"))
            return std::nullopt;
    return ButtonPoint(*buy);
}

} // namespace

std::string_view NameOf(Errand::Kind kind)
{
    switch (kind)
    {
    case Errand::Kind::Collect: return "collect";
    case Errand::Kind::Buy: return "buy";
    case Errand::Kind::Fetch: return "fetch";
    case Errand::Kind::Stock: return "stock";
    case Errand::Kind::Sell: return "sell";
    case Errand::Kind::Clean: return "clean";
    case Errand::Kind::Throw: return "throw";
    case Errand::Kind::Pack: return "pack";
    case Errand::Kind::TakePackages: return "take packages";
    case Errand::Kind::StockWindow: return "stock window";
    case Errand::Kind::SellToCar: return "sell to car";
    case Errand::Kind::Upgrade: return "upgrade";
    case Errand::Kind::Idle: return "idle";
    }
    return "?";
}

void ForEachPad(const std::function<void(Object& pad, const CostMap* remaining)>& visit)
{
    GameManager& game = Game();
    const auto each = [&](auto& pads) {
        for (const auto& pad : pads)
            if (pad)
                visit(pad->Owner(), &pad->curCost);
    };
    each(game.CreateAreas());
    each(game.TableCreateAreas());
    each(game.DoorCreateAreas());
    each(game.HRUpgradeAreaOpenAreas());
    each(game.PlayerUpgradeAreaOpenArea());
    each(game.GoodsTableCreateAreas());
    for (const Ref<UpgradeArea>& pad : game.UpgradeAreas())
        if (pad)
            visit(pad->Owner(), pad->IsADArea() ? nullptr : &pad->upgradeCost);
}

void Errands::Rest(const Ref<Object>& place)
{
    if (place)
        _resting.push_back({place, Time::Real() + kRestSeconds});
}

bool Errands::IsResting(const Object& place) const
{
    const double now = Time::Real();
    return std::ranges::any_of(
        _resting, [&](const Rested& rested) { return rested.until > now && rested.place.Get() == &place; });
}

std::optional<Errand> Errands::At(Errand::Kind kind, Object& place, double patience, std::function<bool()> isOver)
{
    if (IsResting(place))
        return std::nullopt;
    return Errand{
        .kind = kind, .place = &place, .spot = MarkingOf(place), .patience = patience, .isOver = std::move(isOver)};
}

Errand Errands::Choose()
{
    const double now = Time::Real();
    std::erase_if(_resting, [&](const Rested& rested) { return rested.until <= now || !rested.place; });

    if (std::optional<Errand> guided = ForGuide())
        return *guided;
    if (std::optional<Errand> errand = ThrowCups())
        return *errand;
    // What the player carries goes where it is wanted first.
    if (std::optional<Errand> errand = StockWindow())
        return *errand;
    if (WantsPackages() && IsCounterStocked())
        if (std::optional<Errand> errand = Pack())
            return *errand;
    if (std::optional<Errand> errand = StockCounter())
        return *errand;
    if (std::optional<Errand> errand = Pack())
        return *errand;
    // Then whatever the wallet can buy.
    if (std::optional<Errand> errand = Buy(nullptr))
        return *errand;
    if (std::optional<Errand> errand = Upgrade())
        return *errand;
    if (std::optional<Errand> errand = Sell(false))
        return *errand;
    if (std::optional<Errand> errand = SellToCar(false))
        return *errand;
    if (std::optional<Errand> errand = Collect(kWorthCollecting))
        return *errand;
    if (std::optional<Errand> errand = TakePackages())
        return *errand;
    if (std::optional<Errand> errand = Collect(1))
        return *errand;
    if (std::optional<Errand> errand = Clean())
        return *errand;
    if (std::optional<Errand> errand = FreeHands())
        return *errand;
    if (std::optional<Errand> errand = Fetch(true))
        return *errand;
    return Idle();
}

std::optional<Errand> Errands::ForGuide()
{
    const Guide* step = CurrentStep();
    if (!step)
        return std::nullopt;
    const std::string_view caption = step->textID;
    if (caption == "PickUp_Money")
        return Collect(1);
    if (Starts(caption, "Create_") || Starts(caption, "Hire_") || Starts(caption, "Open_"))
    {
        const Object* target = step->checkArea ? &step->checkArea->Owner() : step->transform.Get();
        if (std::optional<Errand> errand = Buy(target))
            return errand;
        // Short of money: pick some up first.
        return Collect(1);
    }
    if (caption == "PickUp_Coffee")
        return Fetch(false);
    if (caption == "Put_It_Counter")
        return IsAtWindow(*step) ? StockWindow() : StockCounter();
    if (caption == "Sell_Coffee")
        return IsAtWindow(*step) ? SellToCar(true) : Sell(true);
    if (caption == "Put_It_PackageTable")
        return Pack();
    if (caption == "PickUp_CoffeePackage")
        return TakePackages();
    if (caption == "Clean_Table")
        return Clean();
    if (caption == "Throw_EmptyCup")
        return ThrowCups();
    return std::nullopt;
}

std::optional<Errand> Errands::ThrowCups()
{
    if (CarriedOf(ItemType::EmptyCup) == 0)
        return std::nullopt;
    // The bin takes everything: goods for the counter go there first.
    if (CarriedOf(ItemType::EmptyCup) != CarriedCount())
        return std::nullopt;
    return ToTheBin();
}

std::optional<Errand> Errands::ToTheBin()
{
    auto& bins = Game().TrashBox();
    TrashBox* bin = Nearest(bins, [&](TrashBox& each) { return !IsResting(each.Owner()); });
    if (!bin)
        return std::nullopt;
    return At(Errand::Kind::Throw, bin->Owner(), kThrowPatience, [] { return CarriedCount() == 0; });
}

std::optional<Errand> Errands::StockCounter()
{
    auto& counters = Game().Counters();
    Counter* counter = Nearest(counters, [&](Counter& each) {
        return (CarriedOf(each.coffeeType) > 0 && each.GetCoffeeList().Count() < each.MaxItemValue()) ||
               (each.foodType != ItemType::Total && CarriedOf(each.foodType) > 0 &&
                each.GetFoodList().Count() < each.MaxItemValue());
    });
    Object* storage = counter ? NearestWith<CounterStorage>(counter->Owner().Position()) : nullptr;
    if (!storage)
        return std::nullopt;
    const Ref<Counter> held = counter;
    // Doughnuts go onto the counter's food stack from the same spot as the coffee.
    const bool isFood = CarriedOf(counter->coffeeType) == 0;
    return At(Errand::Kind::Stock, *storage, kStockPatience, [held, isFood] {
        if (!held)
            return true;
        if (isFood)
            return CarriedOf(held->foodType) == 0 || held->GetFoodList().Count() >= held->MaxItemValue();
        return CarriedOf(held->coffeeType) == 0 || held->GetCoffeeList().Count() >= held->MaxItemValue();
    });
}

std::optional<Errand> Errands::Sell(bool waitsForCustomers)
{
    auto& counters = Game().Counters();
    Counter* counter = Nearest(counters, [&](Counter& each) {
        if (each.HasClerk() || IsResting(each.Owner()))
            return false;
        if (waitsForCustomers)
            return !each.GetCoffeeList().IsEmpty();
        return !each.customerList.IsEmpty() && !each.GetCoffeeList().IsEmpty();
    });
    if (!counter)
        return std::nullopt;
    const Ref<Counter> held = counter;
    const int step = GuideIndex();
    // A counter that has run out sells nothing, however long the player waits at it.
    if (waitsForCustomers)
        return At(Errand::Kind::Sell, counter->Owner(), kGuidedSellPatience,
                  [step, held] { return !held || GuideIndex() != step || held->GetCoffeeList().IsEmpty(); });
    return At(Errand::Kind::Sell, counter->Owner(), kSellPatience,
              [held] { return !held || held->customerList.IsEmpty() || held->GetCoffeeList().IsEmpty(); });
}

std::optional<Errand> Errands::Buy(const Object* only)
{
    Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Vec3 from = PlayerPosition();
    ForEachPad([&](Object& pad, const CostMap* cost) {
        // A pad without a price shows an ad.
        if (!IsShown(pad) || (!cost && !_watchesAds) || IsResting(pad) || (only && !IsRelated(pad, *only)) ||
            (cost && !CanPay(*cost)))
            return;
        if (const float distance = FlatDistance(from, MarkingOf(pad)); distance < bestDistance)
        {
            best = &pad;
            bestDistance = distance;
        }
    });
    if (!best)
        return std::nullopt;
    const Ref<Object> pad = best;
    // A price that turns into an ad's offer while the player goes for it ends the errand, unless he watches ads.
    const Ref<UpgradeArea> grade = _watchesAds ? Ref<UpgradeArea>() : best->Get<UpgradeArea>();
    return At(Errand::Kind::Buy, *best, kBuyPatience,
              [pad, grade] { return !pad || !IsShown(*pad) || (grade && grade->IsADArea()); });
}

std::optional<Errand> Errands::Collect(int least)
{
    MoneyArea* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Vec3 from = PlayerPosition();
    Scene::ForEachObject(Include::ActiveOnly, [&](Object& object) {
        const Ref<MoneyArea> pile = object.Get<MoneyArea>();
        if (!pile || pile->Money().Count() < std::max(least, 1) || IsResting(object))
            return;
        if (const float distance = FlatDistance(from, MarkingOf(object)); distance < bestDistance)
        {
            best = pile.Get();
            bestDistance = distance;
        }
    });
    if (!best)
        return std::nullopt;
    const Ref<MoneyArea> pile = best;
    return At(Errand::Kind::Collect, best->Owner(), kCollectPatience,
              [pile] { return !pile || !IsShown(pile->Owner()) || pile->Money().IsEmpty(); });
}

std::optional<Errand> Errands::Clean()
{
    // A table hands its cups to a player carrying nothing or cups already.
    const int carried = CarriedCount();
    if (carried > 0 && (Carried().IsEmpty() || !Carried()[0] || Carried()[0]->Kind() != ItemType::EmptyCup))
        return std::nullopt;
    auto& tables = Game().Tables();
    Table* table = Nearest(tables, [&](Table& each) { return each.IsDirty() && !IsResting(each.Owner()); });
    if (!table)
        return std::nullopt;
    const Ref<Table> held = table;
    return At(Errand::Kind::Clean, table->Owner(), kCleanPatience, [held] { return !held || !held->IsDirty(); });
}

std::optional<Errand> Errands::FreeHands()
{
    // Reached only when no counter, window or package table has room for what is carried: a guest waiting for a
    // seat, or for food, would otherwise wait for good.
    if (CarriedCount() == 0 || CarriedOf(ItemType::EmptyCup) > 0)
        return std::nullopt;
    const ItemType carried = CarriedKind();
    auto& tables = Game().Tables();
    const bool isTableDirty = Nearest(tables, [&](Table& each) { return each.IsDirty() && !IsResting(each.Owner()); });
    auto& machines = Game().CoffeeMachines();
    const bool isOtherWanted = Nearest(machines, [&](CoffeeMachine& each) {
        return each.IngredientType() != carried && !each.Ingredients().IsEmpty() && !IsResting(each.Owner()) &&
               CupsWanted(each.IngredientType()) > 0;
    });
    if (!isTableDirty && !isOtherWanted)
        return std::nullopt;
    return ToTheBin();
}

std::optional<Errand> Errands::Fetch(bool keepsStocked)
{
    Player& player = ThePlayer();
    const int room = player.MaxCount() - CarriedCount();
    if (room <= 0)
        return std::nullopt;
    auto& machines = Game().CoffeeMachines();
    CoffeeMachine* machine = Nearest(machines, [&](CoffeeMachine& each) {
        const int cups = each.Ingredients().Count();
        if (cups == 0 || IsResting(each.Owner()))
            return false;
        // Goods stack by kind: only the same kind goes on top.
        if (CarriedCount() > 0 && CarriedOf(each.IngredientType()) != CarriedCount())
            return false;
        if (!keepsStocked)
            return true;
        const int wanted = CupsWanted(each.IngredientType()) - CarriedCount();
        return wanted > 0 && (cups >= std::min(kWorthFetching, room) || each.IsFull());
    });
    if (!machine)
        return std::nullopt;
    const Ref<CoffeeMachine> held = machine;
    const int most = player.MaxCount();
    return At(Errand::Kind::Fetch, machine->Owner(), kFetchPatience,
              [held, most] { return !held || CarriedCount() >= most || held->Ingredients().IsEmpty(); });
}

std::optional<Errand> Errands::Pack()
{
    auto& tables = Game().PackageTables();
    PackageTable* table = Nearest(tables, [&](PackageTable& each) {
        return CarriedKind() == each.ingredientType && each.StorageIngredients().Count() < each.MaxIngredientValue();
    });
    Object* storage = table ? NearestWith<PackageTableStorage>(table->Owner().Position()) : nullptr;
    if (!storage)
        return std::nullopt;
    const Ref<PackageTable> held = table;
    return At(Errand::Kind::Pack, *storage, kPackPatience, [held] {
        return !held || CarriedOf(held->ingredientType) == 0 ||
               held->StorageIngredients().Count() >= held->MaxIngredientValue();
    });
}

std::optional<Errand> Errands::TakePackages()
{
    const int room = ThePlayer().MaxCount() - CarriedCount();
    DriveCarCounter* window = TheWindow();
    if (room <= 0 || !window || window->GetItems().Count() >= window->MaxItemValue())
        return std::nullopt;
    auto& tables = Game().PackageTables();
    PackageTable* table = Nearest(tables, [&](PackageTable& each) {
        return !each.StorageItems().IsEmpty() && (CarriedCount() == 0 || CarriedKind() == each.itemType) &&
               each.itemType == window->itemType;
    });
    Object* pickup = table ? NearestWith<PackageTablePickup>(table->Owner().Position()) : nullptr;
    if (!pickup)
        return std::nullopt;
    const Ref<PackageTable> held = table;
    const int most = ThePlayer().MaxCount();
    return At(Errand::Kind::TakePackages, *pickup, kFetchPatience,
              [held, most] { return !held || CarriedCount() >= most || held->StorageItems().IsEmpty(); });
}

std::optional<Errand> Errands::StockWindow()
{
    auto& windows = Game().DriveCarCounters();
    DriveCarCounter* window = Nearest(windows, [&](DriveCarCounter& each) {
        return CarriedKind() == each.itemType && each.GetItems().Count() < each.MaxItemValue();
    });
    if (!window)
        return std::nullopt;
    // Its own spot stocks it, and sells at once where there is no clerk.
    const Ref<DriveCarCounter> held = window;
    return At(Errand::Kind::StockWindow, window->Owner(), kStockPatience, [held] {
        return !held || CarriedOf(held->itemType) == 0 || held->GetItems().Count() >= held->MaxItemValue();
    });
}

std::optional<Errand> Errands::SellToCar(bool waitsForCars)
{
    auto& windows = Game().DriveCarCounters();
    DriveCarCounter* window = Nearest(windows, [&](DriveCarCounter& each) {
        if (HasClerk(each.workerObject) || IsResting(each.Owner()) || each.GetItems().IsEmpty())
            return false;
        return waitsForCars || !each.carList.IsEmpty();
    });
    if (!window)
        return std::nullopt;
    const Ref<DriveCarCounter> held = window;
    const int step = GuideIndex();
    if (waitsForCars)
        return At(Errand::Kind::SellToCar, window->Owner(), kGuidedCarSellPatience,
                  [step, held] { return !held || GuideIndex() != step || held->GetItems().IsEmpty(); });
    return At(Errand::Kind::SellToCar, window->Owner(), kCarSellPatience,
              [held] { return !held || held->carList.IsEmpty() || held->GetItems().IsEmpty(); });
}

std::optional<Errand> Errands::Upgrade()
{
    std::optional<OfficeCard> best;
    int bestPrice = 0;
    for (const OfficeCard& card : OfficeCards())
    {
        const std::optional<int> price = PriceOf(card);
        if (!price || (*price > Game().MoneyCount() && !_watchesAds) || !OfficePad(card.isStaffOffice))
            continue;
        // Staff first: they work on while the player does something else.
        const int weighed = card.isStaffOffice ? *price / 2 : *price;
        if (!best || weighed < bestPrice)
        {
            best = card;
            bestPrice = weighed;
        }
    }
    if (!best)
        return std::nullopt;
    Object* pad = OfficePad(best->isStaffOffice);
    if (!pad || IsResting(*pad))
        return std::nullopt;
    const OfficeCard card = *best;
    const bool asksAd = _watchesAds;
    std::optional<Errand> errand = At(Errand::Kind::Upgrade, *pad, kUpgradePatience, [card, asksAd] {
        for (const OfficeCard& now : OfficeCards())
            if (now.isStaffOffice == card.isStaffOffice && now.card == card.card)
                return now.level != card.level || !PriceOf(now) || (*PriceOf(now) > Game().MoneyCount() && !asksAd);
        return true;
    });
    if (errand)
        errand->tapThere = [card, asksAd] { return BuyButton(card, asksAd); };
    return errand;
}

int Errands::CupsWanted(ItemType kind)
{
    int wanted = 0;
    if (Counter* counter = TheCounter(); counter && counter->coffeeType == kind)
        wanted += counter->MaxItemValue() - counter->GetCoffeeList().Count();
    if (Counter* counter = TheCounter(); counter && counter->foodType == kind && kind != ItemType::Total)
        wanted += std::max(0, std::min(counter->MaxItemValue(), kFoodReserve) - counter->GetFoodList().Count());
    if (PackageTable* table = ThePackageTable(); table && table->ingredientType == kind && WantsPackages())
        wanted += table->MaxIngredientValue() - table->StorageIngredients().Count();
    return wanted;
}

Errand Errands::Idle()
{
    // Waiting is best done where the customers pay: the counter, or else the window.
    Object* place = nullptr;
    if (Counter* counter = TheCounter(); counter && !counter->HasClerk())
        place = &counter->Owner();
    else if (DriveCarCounter* window = TheWindow(); window && !HasClerk(window->workerObject))
        place = &window->Owner();
    if (place)
        return {.kind = Errand::Kind::Idle,
                .place = place,
                .spot = MarkingOf(*place),
                .patience = kIdlePatience,
                .isOver = [] { return false; }};
    return {.kind = Errand::Kind::Idle,
            .place = &ThePlayer().Owner(),
            .spot = PlayerPosition(),
            .patience = kIdlePatience,
            .isOver = [] { return false; }};
}

} // namespace Drive
