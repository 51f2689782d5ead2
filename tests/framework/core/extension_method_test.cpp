/*
 * Checks two base64 codings, one for text by way of its little-endian UTF-16 and one for plain
 * bytes. Malformed base64 is refused with an exception, while broken characters are replaced.
 */
#include "framework/core/extension_method.h"

#include <gmock/gmock.h>

using namespace Quillet::Core::ExtensionMethod;

TEST(ExtensionMethod, TextGoesToBase64OfItsUtf16AndBack)
{
    // "A" is the unit 0x0041, stored as the bytes 41 00, which gives "QQA=".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"UserData", "VQBzAGUAcgBEAGEAdABhAA=="},
        {"A", "QQA="},
        {"라떼", "fLe8tQ=="},
        // Beyond the first plane: a surrogate pair.
        {"\xF0\x9F\x8D\xA9", "PNhp3w=="},
    };
    for (const auto& [text, base64] : cases)
    {
        EXPECT_EQ(EncodeToBase64(text), base64) << text;
        EXPECT_EQ(DecodeFromBase64(base64), text) << base64;
    }
    // Line breaks within the base64 are skipped.
    EXPECT_EQ(DecodeFromBase64("VQBz\nAGUAcgBEAGEAdABhAA==\n"), "UserData");
}

TEST(ExtensionMethod, BytesGoToBase64WithPaddingAndBack)
{
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}})
    {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: a cut group, a stray character, padding inside a group, nothing but padding, and
    // data after padding.
    for (const char* broken : {"Zm9", "Zm9v!", "Z=9v", "====", "Zg==Zg=="})
        EXPECT_THROW(FromBase64(broken), std::invalid_argument) << broken;
}

TEST(ExtensionMethod, WhatIsNoBase64OrNoUtf16IsRefused)
{
    // "QQ==" is sound base64, but it holds one byte, half a UTF-16 unit.
    for (const char* bad : {"QQA", "Q===", "QQ=A", "QQA*", "QQA=QQA=", "QQ=="})
        EXPECT_THROW(DecodeFromBase64(bad), std::invalid_argument) << bad;
}

TEST(ExtensionMethod, BrokenCharactersBecomeTheReplacementCharacter)
{
    // The literal is split because "\xFFb" would be read as a single escape.
    EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le("a\xFF"
                                          "b")),
              "a\xEF\xBF\xBD"
              "b");
    // A high surrogate with nothing after it.
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8", 2)), "\xEF\xBF\xBD");
}
