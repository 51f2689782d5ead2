/*
 * Turns amounts and remaining prices into the short texts that the interface shows. `WriteCost`
 * walks a cost map and hands each amount to `AppendPrice`, which takes its scale and suffix from
 * `BandOf`. Both writers append to the caller's string without clearing it.
 */
#include "game/interface/amount_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace AmountText
{

namespace
{

constexpr int64_t kThousandsUpTo = 999'999;
constexpr int64_t kMillionsUpTo = 999'999'999;
constexpr int64_t kLargestAmount = std::numeric_limits<int32_t>::max();

} // namespace

Band BandOf(int64_t amount)
{
    if (amount <= kThousandsUpTo)
        return {0.001f, "K"};
    if (amount <= kMillionsUpTo)
        return {0.000001f, "M"};
    return {0.000000001f, "B"};
}

int FontSize(int64_t amount)
{
    if (amount < 10)
        return 40;
    return amount < 100 ? 35 : 28;
}

void AppendPrice(std::string& text, int64_t amount)
{
    if (amount <= 999)
    {
        fmt::format_to(std::back_inserter(text), "{}", amount);
        return;
    }
    const Band band = BandOf(amount);
    const float scaled = static_cast<float>(amount) * band.factor;
    // Two decimals, rounded; a second decimal of 0 is dropped, the first never is.
    std::array<char, 32> digits{};
    const auto written = fmt::format_to_n(digits.data(), digits.size(), "{:.2f}", scaled);
    std::string_view number(digits.data(), written.size);
    // Only one character goes: 1,500 gives "1.50" and then "1.5K", while 2,000 gives "2.00" and
    // then "2.0K".
    if (number.ends_with('0'))
        number.remove_suffix(1);
    text.append(number);
    text.append(band.suffix);
}

int WriteCost(std::string& text, const CostMap& cost, int moneyUnit)
{
    int lines = 0;
    for (const auto& [kind, count] : cost)
    {
        if (kind == ItemType::EmptyCup)
            continue;
        // Widened before the product, which could overflow an int.
        const int64_t amount = kind == ItemType::Money ? int64_t{count} * moneyUnit : int64_t{count};
        AppendPrice(text, std::min(amount, kLargestAmount));
        text.push_back('\n');
        ++lines;
    }
    // With no line written there is no break to drop, and `pop_back` would eat the caller's own
    // text.
    if (lines >= 1)
        text.pop_back();
    return lines;
}

} // namespace AmountText
