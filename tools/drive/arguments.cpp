/*
 * Cuts a command line into words from the left and reads them as text, numbers, points or
 * switches. Every reader ends in Take, which throws when nothing is left. _rest is a view kept
 * free of blanks at both ends: the line's text must outlive it, and empty means that no words
 * remain.
 */
#include "tools/drive/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Drive
{
namespace
{

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text)
{
    // For blank text the search gives npos, which min cuts to the length; below, npos + 1 wraps to
    // 0, so the result stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

int Arguments::Count() const
{
    int count = 0;
    for (Arguments left = *this; !left.IsEmpty(); left.Word())
        ++count;
    return count;
}

std::string_view Arguments::Word()
{
    return Take(_rest.find_first_of(kBlanks));
}

double Arguments::Number(double min)
{
    const std::string_view word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must parse, so "12x" fails, and the negated range test also rejects NaN.
    if (error != std::errc() || end != word.end() || !(number >= min && number <= kLargestNumber))
        throw std::runtime_error(
            fmt::format("expected a number from {} to {}, found \"{}\"", min, kLargestNumber, word));
    return number;
}

Engine::Vec2 Arguments::Point()
{
    // Braces evaluate from left to right, so x is taken before y.
    return {Number(), Number()};
}

bool Arguments::Switch()
{
    const std::string_view word = Word();
    if (word != "on" && word != "off")
        throw std::runtime_error(fmt::format("expected on or off, found \"{}\"", word));
    return word == "on";
}

std::string_view Arguments::Rest()
{
    return Take(_rest.size());
}

std::string_view Arguments::Take(size_t length)
{
    if (IsEmpty())
        throw std::runtime_error("an argument is missing");
    const std::string_view taken = _rest.substr(0, length);
    _rest = Trimmed(_rest.substr(taken.size()));
    return taken;
}

} // namespace Drive
