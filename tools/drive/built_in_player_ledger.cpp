#include "tools/drive/built_in_player_ledger.h"

#include "engine/scene/scene.h"
#include "game/areas/upgrade_area.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/money_area.h"
#include "tools/drive/built_in_player_errands.h"
#include "tools/drive/built_in_player_scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Drive
{

using namespace Engine;

int64_t Ledger::Saved(const MoneyArea& pile)
{
    return int64_t{pile.SavedMoneyCount()} * pile.moneyValueOffset;
}

void Ledger::Start()
{
    _piles.clear();
    _start = Singletons::gameManager->Money();
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (const Ref<MoneyArea> pile = object.Get<MoneyArea>())
        {
            _piles.push_back({pile, Saved(*pile), pile->ReceivedMoney()});
            _start += _piles.back().saved;
        }
    });
    _pads.clear();
    ForEachPad([&](Object& pad, const CostMap* remaining) {
        _pads.push_back({&pad, remaining ? remaining->Get(ItemType::Money) : 0});
    });
    _levels.clear();
    for (const OfficeCard& card : OfficeCards())
        _levels.push_back(card.level);
    _lastWallet = Wallet();
    _sales = 0;
    _paid = 0;
}

int64_t Ledger::SpentInOfficesSinceLastLook()
{
    int64_t bills = 0;
    const std::vector<OfficeCard> cards = OfficeCards();
    _levels.resize(cards.size(), 0);
    const int64_t unit = Singletons::gameManager->CurStageData().MoneyUnit();
    // A level costs its price when bought with money, and nothing when bought for an ad: the wallet tells which.
    int64_t walletDrop = std::max<int64_t>(_lastWallet - Wallet(), 0);
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const OfficeCard& card = cards[i];
        for (int level = _levels[i]; level < card.level && card.prices; ++level)
            if (level >= 0 && level < card.prices->Count() && (*card.prices)[level] * unit <= walletDrop)
            {
                bills += (*card.prices)[level];
                walletDrop -= (*card.prices)[level] * unit;
            }
        _levels[i] = card.level;
    }
    return bills * unit;
}

int64_t Ledger::PaidSinceLastLook()
{
    int64_t bills = 0;
    ForEachPad([&](Object& pad, const CostMap* shown) {
        // A grade pad that offers its grade for an ad shows no price, yet still takes the bills of a player on it.
        const Ref<UpgradeArea> grade = shown ? nullptr : pad.Get<UpgradeArea>();
        const CostMap* remaining = grade ? &grade->upgradeCost : shown;
        const int64_t now = remaining ? remaining->Get(ItemType::Money) : 0;
        // Pads are known by themselves, not by their place in the lists, which a pad may leave.
        const auto known = std::ranges::find_if(_pads, [&](const PadPrice& each) { return each.pad.Get() == &pad; });
        if (known == _pads.end())
        {
            // One that was not there before starts at its price.
            _pads.push_back({&pad, now});
            return;
        }
        // A price only goes down by paying; a restored one may go up.
        bills += std::max<int64_t>(known->remaining - now, 0);
        known->remaining = now;
    });
    return bills * Singletons::gameManager->CurStageData().MoneyUnit();
}

void Ledger::Look()
{
    _paid += PaidSinceLastLook() + SpentInOfficesSinceLastLook();
    _lastWallet = Wallet();
    for (Pile& each : _piles)
    {
        if (!each.pile)
        {
            each.saved = 0;
            continue;
        }
        _sales += each.pile->ReceivedMoney() - each.received;
        each.received = each.pile->ReceivedMoney();
        each.saved = Saved(*each.pile);
    }
}

int64_t Ledger::OnPiles() const
{
    int64_t piles = 0;
    for (const Pile& each : _piles)
        piles += each.saved;
    return piles;
}

int64_t Ledger::Wallet()
{
    return Singletons::gameManager ? Singletons::gameManager->Money() : 0;
}

bool Ledger::IsBalanced() const
{
    return _start + _sales == Wallet() + OnPiles() + _paid;
}

Json Ledger::Report() const
{
    const int64_t piles = OnPiles();
    return {{"start", _start}, {"sales", _sales}, {"wallet", Wallet()}, {"piles", piles}, {"paid", _paid}};
}

} // namespace Drive
