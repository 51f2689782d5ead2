#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class Object;
} // namespace Engine

namespace Drive
{

/// What the built-in player is about: a place to stand, and when standing there has done its work.
struct Errand
{
    enum class Kind
    {
        Collect,
        Buy,
        Fetch,
        Stock,
        Sell,
        Clean,
        Throw,
        Pack,
        TakePackages,
        StockWindow,
        SellToCar,
        Upgrade,
        Idle,
    };

    Kind kind = Kind::Idle;
    /// The object whose trigger the player steps into.
    Engine::Ref<Engine::Object> place;
    Engine::Vec3 spot{0};
    /// Seconds to stand at the place before giving up on it for a while.
    double patience = 1;
    std::function<bool()> isOver;
    /// Once there, the screen point to tap now, if any: a button of the panel that the place opens.
    std::function<std::optional<Engine::Vec2>()> tapThere;
};

std::string_view NameOf(Errand::Kind kind);

/// Every pad of the current stage, shown or not, with its remaining price; a pad that shows an ad has none.
void ForEachPad(const std::function<void(Engine::Object& pad, const CostMap* remaining)>& visit);

/// Chooses the next errand from what the scene shows, as a sensible person would: the guide's step while there is
/// one, and otherwise rubbish out, goods onto the counter, customers served, pads bought, money picked up, tables
/// cleaned and the counter kept stocked.
class Errands
{
public:
    /// Seconds a place that wore out the player's patience, or could not be reached, is left alone.
    static constexpr double kRestSeconds = 4;

    explicit Errands(bool watchesAds) : _watchesAds(watchesAds) {}

    Errand Choose();
    /// `place` is left alone for a while.
    void Rest(const Engine::Ref<Engine::Object>& place);

private:
    /// The errand that the guide's current step asks for, if the player can do it now.
    std::optional<Errand> ForGuide();
    std::optional<Errand> ThrowCups();
    std::optional<Errand> ToTheBin();
    std::optional<Errand> StockCounter();
    std::optional<Errand> Sell(bool waitsForCustomers);
    std::optional<Errand> Buy(const Engine::Object* only);
    /// The nearest pile with at least `least` bills on it.
    std::optional<Errand> Collect(int least);
    std::optional<Errand> Clean();
    /// Goods that nothing takes now go in the bin, so that the hands are free for a dirty table or for goods of
    /// another kind that are wanted.
    std::optional<Errand> FreeHands();
    std::optional<Errand> Fetch(bool keepsStocked);
    /// Coffee onto the package table, packages off it, packages onto the window, and a sale to the car waiting there.
    std::optional<Errand> Pack();
    std::optional<Errand> TakePackages();
    std::optional<Errand> StockWindow();
    std::optional<Errand> SellToCar(bool waitsForCars);
    /// A level or a hire in an office, the cheapest that the wallet covers.
    std::optional<Errand> Upgrade();
    /// Cups of `kind` that the counter and the package table have room for.
    static int CupsWanted(ItemType kind);
    Errand Idle();

    bool IsResting(const Engine::Object& place) const;
    /// An errand at `place`, if it is not resting.
    std::optional<Errand> At(Errand::Kind kind, Engine::Object& place, double patience, std::function<bool()> isOver);

    bool _watchesAds;
    struct Rested
    {
        Engine::Ref<Engine::Object> place;
        double until = 0;
    };
    std::vector<Rested> _resting;
};

} // namespace Drive
