/*
 * Exercises static helpers that turn text into numbers, truth values and lists, guard lookups in
 * collections that may be null, and shuffle lists in place. The parsers take the whole text or
 * give the caller's fallback, and the collection helpers take pointers so that an absent
 * collection is an ordinary input.
 */
#include "framework/ui/collection_extensions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <clocale>
#include <map>
#include <set>

using Quillet::Util::CollectionExtensions;
using testing::ElementsAre;

TEST(CollectionExtensions, ReadsWholeNumbersAndFallsBackOnAnythingElse)
{
    // Blanks around the number and one leading sign are accepted. Text left over after the digits,
    // a second sign, a hexadecimal prefix or a value one above the int maximum gives the fallback,
    // here -1.
    const std::vector<std::pair<std::string_view, int>> cases{
        {" 42 ", 42}, {"+7", 7},   {"-13", -13},  {"\t5\n", 5},       {"2147483647", 2147483647},
        {"4.2", -1},  {"", -1},    {"12abc", -1}, {"2147483648", -1}, {"--1", -1},
        {"+-1", -1},  {"1 2", -1}, {"0x10", -1},  {" ", -1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CollectionExtensions::IntValue(text, -1), value) << '"' << text << '"';

    EXPECT_EQ(CollectionExtensions::ByteValue("255", 9), 255);
    // A value outside the target type falls back and does not wrap: 256 gives 9, not 0.
    EXPECT_EQ(CollectionExtensions::ByteValue("256", 9), 9);
    // A minus sign must not turn into a huge unsigned number.
    EXPECT_EQ(CollectionExtensions::UintValue("-1", 9), 9u);
    EXPECT_EQ(CollectionExtensions::LongValue("-9000000000", 0), -9000000000);
    EXPECT_EQ(CollectionExtensions::SbyteValue("-128", 0), -128);
}

TEST(CollectionExtensions, ReadsRealsWithAPointWhateverTheLocaleSays)
{
    // A locale with a decimal comma, where the machine has one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // If the machine lacks this locale, setlocale changes nothing and the checks still hold. The
    // locale is global to the process, so it is set back at the end for the tests that follow.
    EXPECT_EQ(CollectionExtensions::FloatValue(" 1.5 ", 0), 1.5f);
    EXPECT_EQ(CollectionExtensions::DoubleValue("-2.5e3", 0), -2500.0);
    EXPECT_EQ(CollectionExtensions::DoubleValue(".5", 0), 0.5);
    EXPECT_EQ(CollectionExtensions::FloatValue("1,5", 7), 7);
    // Infinity and NaN count as unreadable, so a caller gets a finite number as long as its
    // fallback is finite.
    EXPECT_EQ(CollectionExtensions::FloatValue("inf", 7), 7);
    EXPECT_EQ(CollectionExtensions::FloatValue("nan", 7), 7);
    std::setlocale(LC_ALL, "C");
}

TEST(CollectionExtensions, ReadsTruthInAnyCase)
{
    EXPECT_TRUE(CollectionExtensions::BoolValue("TRUE", false));
    EXPECT_FALSE(CollectionExtensions::BoolValue(" False ", true));
    // Neither "yes" nor "1" is a truth word. The fallbacks differ, true here and false below, to
    // show that it is the fallback that comes back.
    EXPECT_TRUE(CollectionExtensions::BoolValue("yes", true));
    EXPECT_FALSE(CollectionExtensions::BoolValue("1", false));
}

TEST(CollectionExtensions, TakesTheWordNullForEmptyButOnlyInLowerCase)
{
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty("null"));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty("NULL"));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(" "));

    const std::vector<int> empty;
    const std::vector<int> one{1};
    // A null pointer carries no element type to deduce, so the collection type has to be spelled
    // out.
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(&one));
}

TEST(CollectionExtensions, SplitsListsAndSkipsTheirEmptyParts)
{
    // The string list keeps its empty part, while the number lists below drop theirs.
    EXPECT_THAT(CollectionExtensions::ToStringList("a;;b", ';'), ElementsAre("a", "", "b"));
    EXPECT_THAT(CollectionExtensions::ToStringList("null", ';'), ElementsAre());
    // The empty part and "null" are skipped, but "x" is present and unreadable, so it becomes 0.
    // Five parts thus give three numbers, and positions in the result need not match those in the
    // text.
    EXPECT_THAT(CollectionExtensions::ToIntList("1;;x;null;-3", ';'), ElementsAre(1, 0, -3));
    EXPECT_THAT(CollectionExtensions::ToFloatList("0.5,2", ','), ElementsAre(0.5f, 2.0f));
    EXPECT_THAT(CollectionExtensions::ToBoolList("true|nope", '|'), ElementsAre(true, false));
    EXPECT_THAT(CollectionExtensions::ToIntList("", ';'), ElementsAre());
}

TEST(CollectionExtensions, GuardsIndicesAndAbsentCollections)
{
    const std::vector<int> list{4, 5};
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(CollectionExtensions::IsOutOfRange(&list, -1));
    EXPECT_TRUE(CollectionExtensions::IsOutOfRange(&list, 2));
    EXPECT_FALSE(CollectionExtensions::IsOutOfRange(&list, 1));
    // A null list is neither out of range nor within it, so one answer cannot be had by negating
    // the other.
    EXPECT_FALSE(CollectionExtensions::IsOutOfRange(none, 0));
    EXPECT_FALSE(CollectionExtensions::IsWithinRange(none, 0));

    int value = 9;
    EXPECT_TRUE(CollectionExtensions::TryGetValue(&list, 1, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(CollectionExtensions::TryGetValue(&list, 2, value));
    // A failed lookup overwrites the earlier 5 with the type's default; a caller cannot keep its
    // own default in the variable.
    EXPECT_EQ(value, 0);

    // "b" is absent, so it is inserted as 0 and the returned pointer reaches the stored value:
    // adding 2 leaves 2 in the map.
    std::map<std::string, int> counts{{"a", 1}};
    *CollectionExtensions::GetOrNew(&counts, std::string("b")) += 2;
    EXPECT_EQ(*CollectionExtensions::GetOrNew(&counts, std::string("a")), 1);
    EXPECT_EQ(counts.at("b"), 2);
    std::map<int, std::vector<int>> lists;
    EXPECT_EQ(CollectionExtensions::GetOrNewArray(&lists, 3, 4)->size(), 4u);
    // The length counts only when the array is made. Key 3 already has four items, so asking for 9
    // changes nothing.
    EXPECT_EQ(CollectionExtensions::GetOrNewArray(&lists, 3, 9)->size(), 4u);
    EXPECT_EQ((CollectionExtensions::GetOrNew<std::map<int, int>>(nullptr, 1)), nullptr);
}

TEST(CollectionExtensions, ShufflesOnlyBetweenTheTwoHalves)
{
    Engine::Random random(7);
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 50; ++run)
    {
        // With halves of one item each of the five rounds swaps the two, so they always end swapped, and the odd
        // one out never moves.
        std::vector<int> odd{1, 2, 3};
        CollectionExtensions::ShuffleIntList(odd);
        // The middle item counts to neither half. Five swaps of the outer positions would go 2 1,
        // 1 2, 2 1, 1 2, 2 1, which is why the result is fixed.
        EXPECT_THAT(odd, ElementsAre(2, 1, 3));
        std::vector<int> pair{1, 2};
        CollectionExtensions::ShuffleIntList(pair);
        EXPECT_THAT(pair, ElementsAre(2, 1));

        std::vector<int> four{1, 2, 3, 4};
        CollectionExtensions::ShuffleIntList(four);
        // Halves of two items leave a choice of partners, so the outcomes are gathered and more
        // than three different orders are expected over the 50 runs.
        orders.insert(four);

        std::vector<std::string> one{"a"};
        // A single item leaves both halves empty, which must not lead to an access out of bounds.
        CollectionExtensions::ShuffleStringList(one);
        EXPECT_THAT(one, ElementsAre("a"));
    }
    EXPECT_GT(orders.size(), 3u);

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7};
    CollectionExtensions::ShuffleIntArray(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    // Sorting the result shows that no item was lost or doubled, whatever order the shuffle gave.
    EXPECT_THAT(sorted, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}
