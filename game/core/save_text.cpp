/*
 * Turns single saved values into text and back. The readers of numbers and times must use up the
 * whole text apart from outer blanks, and they give nothing rather than half a value. A vector is
 * cut at its commas and each piece goes through the float reader, while a time is read from the
 * front by two helpers that move a view along as they match.
 */
#include "game/core/save_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace
{

constexpr std::string_view kBlanks = " \t\r\n";

/// Reads an unsigned decimal at the front of `text` and moves past it.
std::optional<int> TakeNumber(std::string_view& text, int digitsAtMost)
{
    int value = 0;
    int digits = 0;
    // The digit limit keeps `value` from overflowing, as callers ask for 4 at most. Digits beyond
    // it stay in the text, so a month of "123" reads as 12 and then fails on the missing "/".
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < digitsAtMost)
    {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0 ? std::optional(value) : std::nullopt;
}

// On a mismatch the text is left as it was.
bool TakeText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

std::string_view SaveText::Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For " 42" and a line break, the first kept place is 1 and the last is 2, so the length is 2
    // - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> SaveText::ParseInt(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the first character that does not fit, so "12x" gives 12 with
    // no error; only comparing `end` with the end of the text refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> SaveText::ParseFloat(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The fixed format stops at an exponent, so "1e5" is refused for its rest. "inf" and "nan" do
    // parse, hence the last test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounding to one digit loses detail: 12.34 is written as 12.3 and reads back so.
std::string SaveText::FormatVector(Engine::Vec3 vector)
{
    // fmt formats without the C locale, so the point stays "." on every device.
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

SaveText::VectorRead SaveText::ParseVector(std::string_view text, Engine::Vec3& vector)
{
    // One character cannot be both brackets, so the text has at least two here and `size() - 2`
    // cannot wrap around.
    if (text.starts_with('(') && text.ends_with(')'))
        text = text.substr(1, text.size() - 2);
    std::string_view pieces[3];
    int count = 0;
    for (;;)
    {
        const size_t comma = text.find(',');
        // Tested before storing, so a fourth piece, as in "1,2,3,4", never writes past the array.
        if (count == 3)
            return VectorRead::NotThreePieces;
        pieces[count++] = text.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Too few pieces end up here; empty text counts as one empty piece.
    if (count != 3)
        return VectorRead::NotThreePieces;
    Engine::Vec3 read{};
    for (int i = 0; i < 3; ++i)
    {
        const std::optional<float> value = ParseFloat(pieces[i]);
        if (!value)
            return VectorRead::Unreadable;
        read[i] = *value;
    }
    // Written only once all three numbers are read, so a failed read leaves the caller's vector
    // untouched.
    vector = read;
    return VectorRead::Read;
}

std::string SaveText::FormatTime(Engine::LocalTime time)
{
    // Rounds down to midnight, also for times before the clock's epoch, so the rest is never
    // negative. Fractions of a second are dropped below.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    const int hour = static_cast<int>(clock.hours().count());
    // The hour goes to the 12-hour clock: 0 gives 11 % 12 + 1 = 12, and 14 gives 25 % 12 + 1 = 2.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), (hour + 11) % 12 + 1,
                       clock.minutes().count(), clock.seconds().count(), hour < 12 ? "AM" : "PM");
}

std::optional<Engine::LocalTime> SaveText::ParseTime(std::string_view text)
{
    text = Trim(text);
    const auto month = TakeNumber(text, 2);
    if (!month || !TakeText(text, "/"))
        return std::nullopt;
    const auto day = TakeNumber(text, 2);
    if (!day || !TakeText(text, "/"))
        return std::nullopt;
    const auto year = TakeNumber(text, 4);
    if (!year || !TakeText(text, " "))
        return std::nullopt;
    const auto hour = TakeNumber(text, 2);
    if (!hour || !TakeText(text, ":"))
        return std::nullopt;
    const auto minute = TakeNumber(text, 2);
    if (!minute || !TakeText(text, ":"))
        return std::nullopt;
    const auto second = TakeNumber(text, 2);
    if (!second || !TakeText(text, " "))
        return std::nullopt;
    // Compares all that is left, so anything after the AM or PM mark fails the test below.
    const bool isPm = text == "PM";
    if ((!isPm && text != "AM") || *hour < 1 || *hour > 12 || *minute > 59 || *second > 59)
        return std::nullopt;

    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // Refuses days the calendar lacks, such as 2/30, which the digit limits let through.
    if (!date.ok())
        return std::nullopt;
    // 12 counts as 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 2 PM gives
    // 14.
    const int hours = *hour % 12 + (isPm ? 12 : 0);
    return Engine::LocalTime(std::chrono::local_days(date).time_since_epoch()) + std::chrono::hours(hours) +
           std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}
