/*
 * Writes an order into the balloon's text, one icon tag and count per line, with each kind's
 * number shifted to fit the stage's icon sheet.
 */
#include "game/core/order_text.h"

#include <fmt/format.h>

#include <iterator>

void OrderText::Build(std::string& text, const CostMap& order, int stageIndex)
{
    text.clear();
    for (const auto& [kind, count] : order)
    {
        if (kind == ItemType::EmptyCup)
            continue;
        fmt::format_to(std::back_inserter(text), "<sprite={}> {}\n", SpriteIndex(kind, stageIndex), count);
    }
    // Drops the break after the last line; an order of empty cups alone leaves nothing to drop.
    if (!text.empty())
        text.pop_back();
}

int OrderText::SpriteIndex(ItemType kind, int stageIndex)
{
    const int number = static_cast<int>(kind);
    // On stage index 2 the shift is 5, so kind number 6 becomes icon 1.
    return stageIndex == 0 ? number : number - (2 * stageIndex + 1);
}
