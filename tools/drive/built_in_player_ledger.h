#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class Object;
} // namespace Engine

class MoneyArea;

namespace Drive
{

/// Follows the money of the current cafe frame by frame, in currency units: what lay in the wallet and on the piles
/// at the start, what the piles gained (the sales), and what the pads took by their prices. The wallet is not
/// counted but read, so nothing was made or lost when the start plus the sales equals the wallet plus the piles plus
/// what was paid.
class Ledger
{
public:
    void Start();
    /// After each frame.
    void Look();

    /// Whether the start and the sales equal the wallet, the piles and what was paid. Not while bills fly to the
    /// wallet: they are neither on a pile nor in it.
    bool IsBalanced() const;

    /// `start`, `sales`, `wallet`, `piles` and `paid`.
    Engine::Json Report() const;

private:
    struct PadPrice
    {
        Engine::Ref<Engine::Object> pad;
        int64_t remaining = 0;
    };

    /// What the pads have taken since the last look, by their remaining prices.
    int64_t PaidSinceLastLook();
    /// What the levels and hires bought in the offices since the last look cost.
    int64_t SpentInOfficesSinceLastLook();

    struct Pile
    {
        Engine::Ref<MoneyArea> pile;
        int64_t saved = 0;
        /// What payments had brought it at the last look; the sales are counted from this, as a pile may be
        /// paid and picked up from in the same frame.
        int64_t received = 0;
    };

    static int64_t Saved(const MoneyArea& pile);
    static int64_t Wallet();
    /// The wallet at the last look.
    int64_t _lastWallet = 0;
    int64_t OnPiles() const;

    std::vector<Pile> _piles;
    std::vector<PadPrice> _pads;
    /// The level of each office card at the last look.
    std::vector<int> _levels;
    int64_t _start = 0;
    int64_t _sales = 0;
    int64_t _paid = 0;
};

} // namespace Drive
