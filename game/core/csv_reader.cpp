/*
 * Turns comma-separated text into rows keyed by column name. The text is cut into lines first,
 * each line into fields, and each field is then typed on its own, so one column may hold different
 * types from row to row. Because lines are cut before quotes are looked at, a quoted field cannot
 * hold a line break.
 */
#include "game/core/csv_reader.h"

#include "engine/assets/resources.h"

#include <charconv>
#include <vector>

namespace
{

/// Lines end at CR LF, LF CR, LF or CR.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        const char pair = c == '\n' ? '\r' : '\n';
        // Skips the second half of a two-character line end, so "a\r\nb" gives two lines; "\n\n"
        // is two ends with an empty line between.
        if (i + 1 < text.size() && text[i + 1] == pair)
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool isQuoted = false;
    for (const char c : line)
    {
        // Quote marks only switch the mode and are dropped, doubled ones included.
        if (c == '"')
            isQuoted = !isQuoted;
        else if (c == ',' && !isQuoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

CSVReader::Value Parse(const std::string& field)
{
    const char* end = field.data() + field.size();
    int whole = 0;
    // The whole field must be consumed: "12" is an int, "1.5" stops at the point and becomes a
    // float, and an int overflow such as "3000000000" also becomes a float. Empty fields stay
    // text.
    if (const auto [at, error] = std::from_chars(field.data(), end, whole); error == std::errc() && at == end)
        return whole;
    float real = 0;
    if (const auto [at, error] = std::from_chars(field.data(), end, real); error == std::errc() && at == end)
        return real;
    return field;
}

} // namespace

Engine::List<CSVReader::Row> CSVReader::Read(std::string_view text)
{
    Engine::List<Row> rows;
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.size() <= 1)
        return rows;
    const std::vector<std::string> header = Fields(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const std::vector<std::string> fields = Fields(lines[i]);
        if (fields.empty() || fields[0].empty())
            continue;
        Row row;
        // A short line leaves its last columns unset; fields beyond the header are dropped.
        for (size_t column = 0; column < header.size() && column < fields.size(); ++column)
            row.Set(header[column], Parse(fields[column]));
        rows.Add(std::move(row));
    }
    return rows;
}

Engine::List<CSVReader::Row> CSVReader::ReadFile(std::string_view path)
{
    return Read(Engine::Resources::ReadFile(path));
}
