#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

namespace Quillet::Util
{

/// A value with a flag that says it changed since its consumer last confirmed it. Copies carry their own flag.
template <class T>
class BufferedValue
{
public:
    /// A new value counts as changed.
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Writing the value that is already held changes nothing, the flag included.
    void SetValue(T value)
    {
        if (value == _value)
            return;
        _value = std::move(value);
        _isChanged = true;
    }

    bool IsChanged() const { return _isChanged; }
    /// Clears the flag and gives the value.
    const T& Confirm()
    {
        _isChanged = false;
        return _value;
    }

    std::string ToString() const { return fmt::format("{0}, {1}", _value, _isChanged ? "True" : "False"); }

private:
    T _value;
    bool _isChanged = true;
};

} // namespace Quillet::Util
