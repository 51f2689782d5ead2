#include "game/interface/amount_text.h"
#include "game/interface/tmp_integer_text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// What the HUD money counter shows for an amount, as `UIManager::ItemCount` writes it.
std::string Counter(int money)
{
    if (money <= 999)
        return std::to_string(money);
    const AmountText::Band band = AmountText::BandOf(money);
    return std::string(TMP_IntegerText::Format(static_cast<float>(money) * band.factor, {}, band.suffix, 2));
}

std::string Price(const CostMap& cost, int moneyUnit = 1)
{
    std::string text;
    AmountText::WriteCost(text, cost, moneyUnit);
    return text;
}

} // namespace

TEST(AmountText, TheCounterCutsToTwoDecimalsInSinglePrecision)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1.05K"},
        {1100, "1.1K"},
        {1500, "1.5K"},
        {1999, "1.99K"},
        {2000, "2K"},
        {2001, "2K"},
        {12345, "12.34K"},
        {999999, "999.99K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {1000000000, "1B"},
        {2147483647, "2.14B"},
        // Single precision shows through: 1,010 x 0.001 lies just below 1.01, and 999,999,999 becomes a billion
        // once it is a float, while its band was chosen on the exact amount.
        {1010, "1K"},
        {999999999, "1000M"},
    };
    for (const auto& [money, shown] : cases)
        EXPECT_EQ(Counter(money), shown) << money;
}

TEST(AmountText, TheCounterShrinksWithTheDigits)
{
    const std::pair<int, int> cases[] = {{0, 40}, {9, 40}, {10, 35}, {99, 35}, {100, 28}, {1000000, 28}};
    for (const auto& [money, size] : cases)
        EXPECT_EQ(AmountText::FontSize(money), size) << money;
}

TEST(AmountText, TheRealWriterDropsZerosAndKeepsTheSign)
{
    EXPECT_EQ(TMP_IntegerText::Format(-1.5f, "$", "!", 2), "$-1.5!");
    EXPECT_EQ(TMP_IntegerText::Format(-0.001f, {}, {}, 2), "0");
    EXPECT_EQ(TMP_IntegerText::Format(3.0f, {}, {}, 0), "3");
}

TEST(AmountText, APriceHasOneLinePerKindInTheOrderOfThePad)
{
    EXPECT_EQ(Price({{ItemType::Money, 250}}), "250");
    EXPECT_EQ(Price({{ItemType::Money, 250}}, 10), "2.5K");
    // Unlike the counter, the price keeps one decimal and rounds.
    EXPECT_EQ(Price({{ItemType::Money, 1000}}), "1.0K");
    EXPECT_EQ(Price({{ItemType::Money, 1999}}), "2.0K");
    EXPECT_EQ(Price({{ItemType::Money, 1234567}}), "1.23M");
    EXPECT_EQ(Price({{ItemType::Coffee, 3}, {ItemType::Money, 40}}), "3\n40");
    EXPECT_EQ(Price({{ItemType::Money, 0}}), "0");
    EXPECT_EQ(Price({{ItemType::EmptyCup, 4}}), "");
    EXPECT_EQ(Price({}), "");
    // A price in bills of a large unit stops at the wallet's limit instead of wrapping.
    EXPECT_EQ(Price({{ItemType::Money, 2000000}}, 10000), "2.15B");
}
