#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string_view>

namespace Engine
{

/// A character or an icon, with what the tags before it have set.
struct Letter
{
    char32_t character = 0;
    /// The number of an icon that stands in place of a character.
    std::optional<int> icon;
    float size = 0;
    /// The label's own unless given.
    std::optional<Color> color;
    bool isBold = false;
};

/// Reads UTF-8 with the tags `<sprite=N>`, `<size=N>`, `<size=N%>`, `<color=#RRGGBB>`, `<b>`, `<br>` and their ends.
/// A tag that is not closed holds to the end. What is no such tag is text, and a bad byte reads as U+FFFD.
class RichTextReader
{
public:
    RichTextReader(std::string_view text, float size) : _rest(text), _baseSize(size) {}

    /// Nothing at the end of the text.
    std::optional<Letter> Next();

private:
    /// The values of the open tags of one kind. Past its depth, a new one takes the place of the innermost.
    template <class T>
    class Nesting
    {
    public:
        std::optional<T> Top() const { return _depth > 0 ? std::optional(_values[_depth - 1]) : std::nullopt; }
        void Close() { _depth -= _depth > 0 ? 1 : 0; }

        /// False for no value.
        bool Open(std::optional<T> value)
        {
            if (!value)
                return false;
            _depth += _depth < _values.size() ? 1 : 0;
            _values[_depth - 1] = *value;
            return true;
        }

    private:
        std::array<T, 8> _values{};
        size_t _depth = 0;
    };

    /// Applies the tag at the start of the rest and steps over it, if there is one.
    bool TakeTag(Letter& letter);
    bool Apply(std::string_view name, std::string_view value, Letter& letter);
    std::optional<float> ParseSize(std::string_view value) const;

    std::string_view _rest;
    float _baseSize;
    Nesting<float> _sizes;
    Nesting<Color> _colors;
    Nesting<bool> _bolds;
};

} // namespace Engine
