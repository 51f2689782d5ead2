#pragma once

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <string_view>
#include <variant>

/// Reads a comma-separated table whose first line names the columns.
class CSVReader
{
public:
    /// A cell: a whole number, else a real number, else text.
    using Value = std::variant<int, float, std::string>;
    using Row = Engine::OrderedMap<std::string, Value>;

    /// One row for each later line whose first field is not empty; fields split at commas outside double quotes.
    static Engine::List<Row> Read(std::string_view text);
    /// The same for a text file among the assets.
    static Engine::List<Row> ReadFile(std::string_view path);
};
