/*
 * Builds a number with its prefix and postfix in one shared buffer, back to front, because digits
 * come off lowest first. The postfix goes in first, then the digits, the sign and the prefix, and
 * one reversal puts it all in reading order: 42 with " / 100" is stored as "001 / 24" and handed
 * over as "42 / 100". charIndex counts the characters held; handing the text to a label sets it
 * back to 0 for the next call.
 */
#include "game/interface/tmp_integer_text.h"

#include "engine/canvas/label.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void TMP_IntegerText::SetText(Engine::Label& label, int32_t number, std::string_view prefix, std::string_view postfix)
{
    AddStringToArray(postfix);
    // Widened first, so that the most negative number has a magnitude.
    const int64_t wide = number;
    SetInteger(static_cast<uint32_t>(wide < 0 ? -wide : wide), wide < 0);
    AddStringToArray(prefix);
    Hand(label);
}

void TMP_IntegerText::SetText(Engine::Label& label, uint32_t number, std::string_view prefix, std::string_view postfix)
{
    AddStringToArray(postfix);
    SetInteger(number, false);
    AddStringToArray(prefix);
    Hand(label);
}

void TMP_IntegerText::SetText(Engine::Label& label, int64_t number, std::string_view prefix, std::string_view postfix)
{
    AddStringToArray(postfix);
    // Negated as unsigned, since the lowest 64-bit number has no positive counterpart in int64_t.
    const auto magnitude = number < 0 ? ~static_cast<uint64_t>(number) + 1 : static_cast<uint64_t>(number);
    SetInteger(magnitude, number < 0);
    AddStringToArray(prefix);
    Hand(label);
}

void TMP_IntegerText::SetText(Engine::Label& label, uint64_t number, std::string_view prefix, std::string_view postfix)
{
    AddStringToArray(postfix);
    SetInteger(number, false);
    AddStringToArray(prefix);
    Hand(label);
}

void TMP_IntegerText::SetText(Engine::Label& label, float number, std::string_view prefix, std::string_view postfix,
                              int precision)
{
    Format(number, prefix, postfix, precision);
    // Format leaves the length in charIndex; it is read and set to 0 in one step, so that the next
    // call starts empty.
    label.SetText(std::string_view(arr.data(), static_cast<size_t>(std::exchange(charIndex, 0))));
}

void TMP_IntegerText::SetText(Engine::Label& label, double number, std::string_view prefix, std::string_view postfix,
                              int precision)
{
    AddStringToArray(postfix);
    SetFloat<double, uint64_t>(number, precision);
    AddStringToArray(prefix);
    Hand(label);
}

// The returned view points into the shared buffer, so it holds only until the next text is built.
std::string_view TMP_IntegerText::Format(float number, std::string_view prefix, std::string_view postfix, int precision)
{
    charIndex = 0;
    AddStringToArray(postfix);
    SetFloat<float, uint32_t>(number, precision);
    AddStringToArray(prefix);
    ReverseArray();
    return {arr.data(), static_cast<size_t>(charIndex)};
}

void TMP_IntegerText::AddChar(char character)
{
    if (charIndex >= kCapacity)
    {
        // Reset before the throw, so that a text that is too long does not leave its characters to
        // the next one.
        charIndex = 0;
        throw std::length_error("[TMP_IntegerText] more than 64 characters");
    }
    arr[static_cast<size_t>(charIndex++)] = character;
}

void TMP_IntegerText::AddStringToArray(std::string_view text)
{
    for (auto character = text.rbegin(); character != text.rend(); ++character)
        AddChar(*character);
}

template <class Unsigned>
void TMP_IntegerText::SetInteger(Unsigned magnitude, bool isNegative)
{
    // The loop below would write no digit at all for 0.
    if (magnitude == 0)
    {
        AddChar('0');
        return;
    }
    for (; magnitude != 0; magnitude /= 10)
        AddChar(static_cast<char>('0' + magnitude % 10));
    if (isNegative)
        AddChar('-');
}

template <class Real, class Unsigned>
void TMP_IntegerText::SetFloat(Real number, int precision)
{
    const bool isNegative = number < 0;
    const Real value = std::abs(number);
    const auto integer = static_cast<Unsigned>(value);

    precision = std::clamp(precision, 0, kCapacity);
    std::array<char, kCapacity> digits{};
    int trailingZeros = 0;
    Real fraction = value - static_cast<Real>(integer);
    for (int i = 0; i < precision; ++i)
    {
        // Each turn brings the next decimal digit before the point. Digits are cut, not rounded:
        // 2.75 with one place gives 2.7.
        fraction = fraction * Real(10);
        const int digit = std::clamp(static_cast<int>(fraction), 0, 9);
        fraction = fraction - static_cast<Real>(digit);
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + digit);
        trailingZeros = digit == 0 ? trailingZeros + 1 : 0;
    }

    // Trailing zeros are dropped: 2.5 with three places gives the digits 500, of which only the 5
    // is shown.
    const int shown = precision - trailingZeros;
    for (int i = shown - 1; i >= 0; --i)
        AddChar(digits[static_cast<size_t>(i)]);
    if (shown > 0)
        AddChar('.');
    SetInteger(integer, false);
    // The minus is left out when only a zero is shown: -0.004 with two places gives 0, not -0.
    if (isNegative && (shown > 0 || integer != 0))
        AddChar('-');
}

void TMP_IntegerText::ReverseArray()
{
    std::reverse(arr.begin(), arr.begin() + charIndex);
}

void TMP_IntegerText::Hand(Engine::Label& label)
{
    ReverseArray();
    label.SetText(std::string_view(arr.data(), static_cast<size_t>(charIndex)));
    charIndex = 0;
}
