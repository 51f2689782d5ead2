/*
 * Checks a value that remembers whether it was changed since it was last confirmed, and random
 * draws from an enum with some values left out. The draws run in a world with an empty scene, and
 * the errors they log are read back through TakeErrors.
 */
#include "tests/support/world_test.h"
#include "util/values/buffered_value.h"
#include "util/values/enum_util.h"

#include <set>

namespace Quillet::Util
{
namespace
{

TEST(BufferedValueTest, StaysChangedUntilConfirmed)
{
    BufferedValue<int> money(5);
    EXPECT_TRUE(money.IsChanged());
    EXPECT_EQ(money.Confirm(), 5);
    // Setting the value already held is no change.
    money.SetValue(5);
    EXPECT_FALSE(money.IsChanged());

    money.SetValue(7);
    money.SetValue(5);
    EXPECT_TRUE(money.IsChanged()) << "back to the confirmed value is still a change";
    // The copy takes the raised flag along, and confirming the original does not lower it there.
    const BufferedValue<int> copy = money;
    EXPECT_EQ(money.Confirm(), 5);
    EXPECT_TRUE(copy.IsChanged());
    EXPECT_EQ(copy.ToString(), "5, True");
    EXPECT_EQ(money.ToString(), "5, False");
}

enum class Drink
{
    Coffee,
    Tea,
    Juice,
};

enum class Lonely
{
    Only,
};

enum class Nothing
{
};

class EnumUtilTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene("[]");
    }
};

TEST_F(EnumUtilTest, DrawsEveryValueButTheIgnoredOnes)
{
    std::set<Drink> drawn;
    std::set<Drink> withoutTea;
    // With even draws, the chance that 200 of them miss one of three values is negligible.
    for (int i = 0; i < 200; ++i)
    {
        drawn.insert(EnumUtil::GetRandomValue<Drink>());
        withoutTea.insert(EnumUtil::GetRandomValueWithIgnoreValue(Drink::Tea));
    }
    EXPECT_EQ(drawn, (std::set{Drink::Coffee, Drink::Tea, Drink::Juice}));
    EXPECT_EQ(withoutTea, (std::set{Drink::Coffee, Drink::Juice}));

    const Drink ignored[] = {Drink::Coffee, Drink::Juice};
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Drink>(ignored), Drink::Tea);
    EXPECT_NE(EnumUtil::GetRandomValueWithIgnoreValues<Drink>({}), Drink{99});
}

TEST_F(EnumUtilTest, GivesTheZeroValueWhenNothingCanBeDrawn)
{
    // Only is also the enum's zero value, so the fallback returns the very value that was to be
    // ignored.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Lonely::Only), Lonely::Only);
    EXPECT_EQ(TakeErrors().size(), 1U) << "once, after the 20 draws";

    EXPECT_EQ(EnumUtil::GetRandomValue<Nothing>(), Nothing{});
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: "));
}

} // namespace
} // namespace Quillet::Util
