/*
 * Checks the text helpers and the record codec by comparing literal inputs with literal results.
 * The record tests go through Sample: its Fields method names each member once, and decoding,
 * encoding and dumping all work from that list. Decoded parses a JSON literal and expects decoding
 * to succeed, which leaves its callers just the members to compare. Tests that provoke logged
 * errors run on the StringExtensionsTest fixture and collect them with TakeErrors.
 */
#include "framework/ui/string_extensions.h"
#include "tests/support/world_test.h"

#include <array>

using Quillet::Util::FormatArg;
using Quillet::Util::RecordFields;
using Quillet::Util::StringExtensions;

namespace
{

// The positions count: a missing kind reads as Coffee, which is 0, and the text "2" reads as
// EmptyCup.
enum class Kind
{
    Coffee,
    CoffeePackage,
    EmptyCup,
};

struct Sample
{
    // None of these defaults is a zero value, so a member that decoding cleared can be told from
    // one it never touched: count becomes 0 for "{}" but stays 5 when the input is refused.
    bool isOn = true;
    int count = 5;
    int64_t total = 5;
    float price = 5;
    double rate = 5;
    std::string name = "before";
    Kind kind = Kind::EmptyCup;

    // Takes the members by reference, since decoding assigns through the same calls that encoding
    // reads. The order of the calls shows in the expected JSON and in the Obj2String lines.
    void Fields(RecordFields& fields)
    {
        fields("isOn", isOn);
        fields("count", count);
        fields("total", total);
        fields("price", price);
        fields("rate", rate);
        fields("name", name);
        fields("kind", kind);
    }
};

Sample Decoded(std::string_view json)
{
    Sample sample;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a Sample.
    EXPECT_TRUE(StringExtensions::DecodeTo(Engine::Json::parse(json), sample));
    return sample;
}

/// Some tests log errors on purpose; the fixture takes them.
using StringExtensionsTest = WorldTest;

} // namespace

TEST(StringExtensions, FillsEachFieldFromItsMember)
{
    // The total does not fit in 32 bits, the key that Sample lacks is passed over, and 1.25 and
    // 0.5 are exact in binary, so plain equality holds.
    const Sample sample = Decoded(R"({"isOn": false, "count": 12, "total": 9000000000, "price": 1.25, "rate": 0.5,
                                      "name": "Latte", "kind": "CoffeePackage", "unknown": 1})");
    EXPECT_FALSE(sample.isOn);
    EXPECT_EQ(sample.count, 12);
    EXPECT_EQ(sample.total, 9000000000);
    EXPECT_EQ(sample.price, 1.25f);
    EXPECT_EQ(sample.rate, 0.5);
    EXPECT_EQ(sample.name, "Latte");
    EXPECT_EQ(sample.kind, Kind::CoffeePackage);
}

TEST(StringExtensions, ReadsWhatIsMissingOrUnreadableAsNothing)
{
    const Sample absent = Decoded("{}");
    EXPECT_FALSE(absent.isOn);
    EXPECT_EQ(absent.count, 0);
    EXPECT_EQ(absent.total, 0);
    EXPECT_EQ(absent.price, 0);
    EXPECT_EQ(absent.name, "");
    EXPECT_EQ(absent.kind, Kind::Coffee);

    // Values convert across types: the text "7" gives 7, the number 3 gives "3", and a text that
    // is no number gives 0.
    const Sample texts = Decoded(R"({"isOn": "true", "count": "7", "price": "x", "name": 3, "kind": "2"})");
    EXPECT_TRUE(texts.isOn);
    EXPECT_EQ(texts.count, 7);
    EXPECT_EQ(texts.price, 0);
    EXPECT_EQ(texts.name, "3");
    EXPECT_EQ(texts.kind, Kind::EmptyCup);

    // A fraction is cut off, not rounded, so 2.9 gives 2. 3000000000 lies above the 32-bit limit
    // of 2147483647 and gives 0 instead of wrapping.
    EXPECT_EQ(Decoded(R"({"count": 2.9, "kind": 1})").count, 2);
    EXPECT_EQ(Decoded(R"({"count": 3000000000})").count, 0);
}

TEST_F(StringExtensionsTest, RefusesWhatIsNoObject)
{
    Sample sample;
    // An array is valid JSON but no record: decoding returns false, logs one error and leaves the
    // count at its default of 5.
    EXPECT_FALSE(StringExtensions::DecodeTo(Engine::Json::parse("[1]"), sample));
    EXPECT_EQ(sample.count, 5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Not JsonClass!!!"));
}

TEST(StringExtensions, WritesNumbersAndTextsThatAreThere)
{
    Sample sample;
    // A name that holds the text "null" is left out like an absent one. The total and the kind are
    // missing from this JSON too, although they hold values; Obj2String lists all seven members.
    sample.name = "null";
    EXPECT_EQ(StringExtensions::EncodeToJsonClass(sample).dump(), R"({"isOn":true,"count":5,"price":5.0,"rate":5.0})");
    sample.name = "Mocha";
    EXPECT_EQ(StringExtensions::EncodeToJsonClass(sample)["name"], "Mocha");
    EXPECT_EQ(StringExtensions::Obj2String(sample),
              "Sample\nisOn:True\ncount:5\ntotal:5\nprice:5\nrate:5\nname:Mocha\nkind:EmptyCup\n");
}

TEST(StringExtensions, ShapesTexts)
{
    EXPECT_EQ(StringExtensions::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtensions::Md5Sum("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // A hundred bytes exceed MD5's 64-byte block, so the digest has to carry its state from one
    // block to the next.
    EXPECT_EQ(StringExtensions::Md5Sum(std::string(100, 'a')), "36a92cc94a9e0fa21f625f8bfb007adf");
    EXPECT_EQ(StringExtensions::Md5Sum("커피 한 잔"), "bb07063a7ec780205223ffcec5ad13ce");

    EXPECT_EQ(StringExtensions::ConvertClassString("item_shop_icon"), "ItemShopIcon");
    EXPECT_EQ(StringExtensions::ConvertClassString("_a__b"), "AB");
    EXPECT_EQ(StringExtensions::ConvertClassString(""), "");

    EXPECT_EQ(StringExtensions::Short("abcdef", 3), "abc...");
    EXPECT_EQ(StringExtensions::Short("abc", 3), "abc");
    // The limit counts characters, not bytes: each of these takes three bytes in UTF-8. The dots
    // come on top of the limit.
    EXPECT_EQ(StringExtensions::Short("커피한잔", 2), "커피...");

    const std::array<std::string, 3> items{"a", "b", "c"};
    EXPECT_EQ(StringExtensions::Join(items, ", "), "a, b, c");
    EXPECT_EQ(StringExtensions::Join({}, ", "), "");
}

TEST(StringExtensions, EncodesTextsAsUtf16)
{
    // The name of the profile file.
    EXPECT_EQ(StringExtensions::EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    // Two single units and a surrogate pair make four UTF-16 units, or eight bytes, hence twelve
    // Base64 characters with one pad.
    EXPECT_EQ(StringExtensions::EncodeToBase64("커피😀"), "5M481T3YAN4=");
    for (const std::string_view text : {"", "a", "ab", "커피😀", "{\"Stage\":1}"})
        EXPECT_EQ(StringExtensions::DecodeFromBase64(StringExtensions::EncodeToBase64(text)), text);
    // The last one is valid Base64 but holds a single byte, half a UTF-16 unit. Each failure gives
    // the empty text.
    for (const std::string_view broken : {"abc", "a=bc", "!!!!", "QQ=="})
        EXPECT_EQ(StringExtensions::DecodeFromBase64(broken), "") << broken;

    EXPECT_EQ(StringExtensions::UTF8("a\u00e9\ud55c😀~"), "a\\u00e9\\ud55c\\ud83d\\ude00~");
    EXPECT_EQ(StringExtensions::Unicode("ok\xff"), "ok\ufffd");
}

TEST_F(StringExtensionsTest, FillsCompositeFormats)
{
    const std::array<FormatArg, 3> args{int64_t{1234567}, 2.5, std::string("Latte")};
    // Doubled braces stand for literal ones, so "{{{2}}}" is a brace, a placeholder and a brace. A
    // width of 7 pads the five letters of Latte with two spaces, on the left when positive and on
    // the right when negative.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"{2} for {0}", "Latte for 1234567"},
        {"{1}x", "2.5x"},
        {"{{{2}}}", "{Latte}"},
        {"[{2,7}][{2,-7}]", "[  Latte][Latte  ]"},
        {"{0:N0} {0:D9} {1:F2} {1:N1}", "1,234,567 001234567 2.50 2.5"},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& [format, formatted] : cases)
        EXPECT_EQ(StringExtensions::Format(format, args), formatted) << format;

    // A broken format comes back unchanged and logs one error, five in all. With three arguments
    // the highest valid index is 2.
    for (const std::string_view broken : {"{3}", "{0", "}", "{x}", "{0,x}"})
        EXPECT_EQ(StringExtensions::Format(broken, args), broken);
    EXPECT_EQ(TakeErrors().size(), 5u);
}
