#pragma once

#include <string>
#include <string_view>

/// Text as the framework stores it: Base64 of its UTF-16 little-endian bytes, without a byte-order mark.
namespace Quillet::Core::ExtensionMethod
{

/// From UTF-8. A byte that is no part of a character stands for U+FFFD.
std::string EncodeToBase64(std::string_view text);
/// Back to UTF-8. White space between the Base64 characters is skipped; anything else that is not Base64, or bytes
/// that are no UTF-16, throw a `std::invalid_argument`.
std::string DecodeFromBase64(std::string_view base64);

// The two halves: Base64 of bytes, and UTF-16 little-endian of text.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view base64);
std::string Utf8ToUtf16Le(std::string_view text);
std::string Utf16LeToUtf8(std::string_view bytes);

} // namespace Quillet::Core::ExtensionMethod
