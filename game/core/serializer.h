#pragma once

#include "game/core/base64.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

/// Turns a record into Base64 text and back. The caller names the record's type: the text only ever holds values, so
/// whatever it says can never make the game build something other than the type asked for. A record takes part by
/// the usual JSON conversions of its type (`to_json` and `from_json`).
class Serializer
{
public:
    template <class T>
    static std::string ObjectToStringSerialize(const T& data)
    {
        const nlohmann::json value = data;
        return Base64::Encode(value.dump());
    }

    /// None for empty text, text that is not Base64, and values that do not make a `T`.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text)
    {
        if (text.empty())
            return std::nullopt;
        const std::optional<std::string> bytes = Base64::Decode(text);
        if (!bytes)
            return std::nullopt;
        const nlohmann::json value = nlohmann::json::parse(*bytes, nullptr, false);
        if (value.is_discarded())
            return std::nullopt;
        try
        {
            return value.get<T>();
        }
        catch (const nlohmann::json::exception&)
        {
            return std::nullopt;
        }
    }
};
