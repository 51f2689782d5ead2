#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/type_name.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace Quillet::Util
{

namespace EnumDetail
{

void LogNoValue(const std::string& enumName);

} // namespace EnumDetail

/// Random values of an enumeration, from the game's one generator. An enumeration without values, or 20 draws in a
/// row that all hit ignored values, log an error and give the zero value.
class EnumUtil
{
public:
    template <class T>
    static T GetRandomValue()
    {
        std::vector<T> values;
        const auto names = Engine::EnumNames<T>();
        for (size_t value = 0; value < names.size(); ++value)
            if (!names[value].empty())
                values.push_back(static_cast<T>(value));
        if (values.empty())
        {
            EnumDetail::LogNoValue(Engine::TypeName(typeid(T)));
            return T{};
        }
        return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    template <class T>
    static T GetRandomValueWithIgnoreValue(T ignoreValue)
    {
        const T ignored[] = {ignoreValue};
        return GetRandomValueWithIgnoreValues<T>(ignored);
    }

    /// An empty list ignores nothing.
    template <class T>
    static T GetRandomValueWithIgnoreValues(std::span<const T> ignoreValues)
    {
        constexpr int kDraws = 20;
        for (int draw = 0; draw < kDraws; ++draw)
        {
            const T value = GetRandomValue<T>();
            if (std::ranges::find(ignoreValues, value) == ignoreValues.end())
                return value;
        }
        EnumDetail::LogNoValue(Engine::TypeName(typeid(T)));
        return T{};
    }
};

} // namespace Quillet::Util
