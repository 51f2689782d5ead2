/*
 * Checks the text built for an order, one line per kind with a sprite number and an amount.
 */
#include "game/core/order_text.h"

#include <gtest/gtest.h>

TEST(OrderText, WritesALinePerKindInTheOrdersOrderWithoutEmptyCups)
{
    const struct
    {
        // The sprite number depends on the stage: Coffee2 at stage 1 gets the same sprite 1 as
        // Coffee at stage 0.
        CostMap order;
        int stage = 0;
        const char* text = nullptr;
    } cases[] = {
        {{{ItemType::Coffee, 3}}, 0, "<sprite=1> 3"},
        {{{ItemType::Coffee, 3}, {ItemType::Doughnut, 1}}, 0, "<sprite=1> 3\n<sprite=10> 1"},
        {{{ItemType::EmptyCup, 2}, {ItemType::CoffeePackage, 1}}, 0, "<sprite=2> 1"},
        {{{ItemType::Coffee2, 2}, {ItemType::CoffeePackage2, 1}}, 1, "<sprite=1> 2\n<sprite=2> 1"},
        {{{ItemType::Coffee4, 1}}, 3, "<sprite=1> 1"},
        {{}, 0, ""},
    };
    // Starts filled, so Build must replace the text, even with nothing for an empty order.
    std::string text = "left over";
    for (const auto& [order, stage, expected] : cases)
    {
        OrderText::Build(text, order, stage);
        EXPECT_EQ(text, expected);
    }
}
