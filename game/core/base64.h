#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64 with padding, of raw bytes.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    /// None for text that is not Base64.
    static std::optional<std::string> Decode(std::string_view text);
};
