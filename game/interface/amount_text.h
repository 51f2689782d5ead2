#pragma once

#include "game/core/cost_map.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The two ways in which the interface writes an amount from 1,000 on, in thousands, millions or billions. The band
/// is chosen on the exact amount and the scaled value is worked out in single precision, so an amount stays in its
/// own band even where the scaled value rounds up to the next: 999,999,999 reads "1000M", never "1B".
namespace AmountText
{

struct Band
{
    float factor;
    std::string_view suffix;
};

/// Thousands up to 999,999, millions up to 999,999,999, billions above.
Band BandOf(int64_t amount);

/// The HUD money counter's size for an amount: 40 below 10, 35 below 100, 28 from there on.
int FontSize(int64_t amount);

/// The price form "{0:0.0#}": up to 999 the plain integer, above that one or two decimals, rounded, and the suffix.
void AppendPrice(std::string& text, int64_t amount);

/// One line per kind of a remaining price, in the map's order, joined by line breaks; `EmptyCup` is never shown.
/// `Money` counts bills, each worth `moneyUnit`. Returns the number of lines.
int WriteCost(std::string& text, const CostMap& cost, int moneyUnit);

} // namespace AmountText
