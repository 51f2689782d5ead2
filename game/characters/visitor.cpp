/*
 * Holds what waiting visitors share, and the pricing of their orders. Prices are multiplied as
 * floats and rounded up to whole bills, while counts and sums are worked out in 64 bits and then
 * saturated. `UnitPrice` and `VipPrice` read `Singletons::gameManager` unchecked, so it must be
 * set before they are called.
 */
#include "game/characters/visitor.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"

using namespace Engine;

void Visitor::HideWaitBalloons() const
{
    for (const Ref<Object>& balloon : waitBalloon)
        if (balloon)
            balloon->SetActive(false);
}

void Visitor::Fields(FieldList& fields)
{
    fields("_speed", _speed);
    fields("waitBalloon", waitBalloon);
    fields("isVIP", isVIP);
    fields("orderBalloonAngle", orderBalloonAngle);
}

namespace VisitorOrder
{

namespace
{

/// The game's ceiling, for a price that may pass what 32 bits hold.
int CeilPrice(float value)
{
    // Tested before the conversion, as a float beyond the range of int has no defined result
    // there.
    if (value >= static_cast<float>(GameManager::kMaxMoney))
        return static_cast<int>(GameManager::kMaxMoney);
    return MyMath::Math::CeilToInt(value);
}

/// The factor before the count: price boost x (bonus + base price) x sale factor.
float Factor(const StageItem& line)
{
    const GameManager& game = *Singletons::gameManager;
    const int bonus = game.Player().PriceUp();
    return game.PlayerPriceUpBoost() * static_cast<float>(bonus + line.itemPrice) * game.PriceDouble();
}

} // namespace

int RandomCount(int min, int max)
{
    return Random::Range(min, max + 1);
}

int UnitPrice(const StageItem& line)
{
    return CeilPrice(Factor(line));
}

int Total(int64_t count, int unitPrice)
{
    return GameManager::SaturateMoney(count * unitPrice);
}

int VipPrice(const StageItem& line, int count)
{
    // Rounded once, for the whole count: a factor of 10.5, 3 items and a rate of 2 give 63, not
    // the 66 that a unit price of 11 would.
    const float rate = Singletons::gameManager->VipPriceRate();
    return CeilPrice(Factor(line) * static_cast<float>(count) * rate);
}

int Add(int current, int64_t more)
{
    return GameManager::SaturateMoney(current + more);
}

} // namespace VisitorOrder
