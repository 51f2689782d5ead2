#pragma once

#include "framework/core/extension_method.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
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
        return Quillet::Core::ExtensionMethod::ToBase64(value.dump());
    }

    /// None for empty text, text that is not Base64, and values that do not make a `T`.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text)
    {
        if (text.empty())
            return std::nullopt;
        std::string bytes;
        try
        {
            bytes = Quillet::Core::ExtensionMethod::FromBase64(text);
        }
        catch (const std::invalid_argument&)
        {
            return std::nullopt;
        }
        const nlohmann::json value = nlohmann::json::parse(bytes, nullptr, false);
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
