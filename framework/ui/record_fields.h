#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillet::Util
{

/// An enumeration field seen through its number and its value names.
struct EnumField
{
    std::span<const std::string_view> names;
    int value = 0;
};

/// Visits the public fields of a record by name, so that one list in the record serves reading it from JSON,
/// writing it back and describing it. A record lists them in `void Fields(RecordFields& fields)`.
class RecordFields
{
public:
    virtual ~RecordFields() = default;

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        if constexpr (std::is_enum_v<T>)
        {
            EnumField field{Engine::EnumNames<T>(), static_cast<int>(value)};
            Enum(name, field);
            value = static_cast<T>(field.value);
        }
        else if constexpr (std::is_same_v<T, bool>)
            Bool(name, value);
        else if constexpr (std::is_same_v<T, int32_t>)
            Int(name, value);
        else if constexpr (std::is_same_v<T, int64_t>)
            Long(name, value);
        else if constexpr (std::is_same_v<T, float>)
            Float(name, value);
        else if constexpr (std::is_same_v<T, double>)
            Double(name, value);
        else if constexpr (std::is_same_v<T, std::string>)
            Text(name, value);
        else
            static_assert(std::is_void_v<T>, "a record field is a bool, a number, a text or an enumeration");
    }

protected:
    virtual void Bool(std::string_view name, bool& value) = 0;
    virtual void Int(std::string_view name, int32_t& value) = 0;
    virtual void Long(std::string_view name, int64_t& value) = 0;
    virtual void Float(std::string_view name, float& value) = 0;
    virtual void Double(std::string_view name, double& value) = 0;
    virtual void Text(std::string_view name, std::string& value) = 0;
    virtual void Enum(std::string_view name, EnumField& value) = 0;
};

} // namespace Quillet::Util
