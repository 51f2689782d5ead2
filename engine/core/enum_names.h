#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace Engine
{
namespace Detail
{

inline constexpr size_t kNamedEnumValues = 64;

/// The compiler spells a template argument as "Scope::Name", or as the cast "(Scope)7" when it has no name.
template <auto Value>
constexpr auto Spelling()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, size_t... Values>
constexpr std::array<std::string_view, sizeof...(Values)> Spellings(std::index_sequence<Values...>)
{
    return {Spelling<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kEnumNames = Spellings<Enum>(std::make_index_sequence<kNamedEnumValues>());

} // namespace Detail

/// The names of an `enum class` by value, for the values 0 to 63. A value without a name has an empty one.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames()
{
    return Detail::kEnumNames<Enum>;
}

template <class Enum>
constexpr std::string_view EnumName(Enum value)
{
    const auto index = static_cast<size_t>(value);
    return index < Detail::kNamedEnumValues ? EnumNames<Enum>()[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name)
{
    for (size_t value = 0; value < Detail::kNamedEnumValues; ++value)
        if (!name.empty() && EnumNames<Enum>()[value] == name)
            return static_cast<Enum>(value);
    return std::nullopt;
}

} // namespace Engine
