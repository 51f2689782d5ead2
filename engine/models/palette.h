#pragma once

#include "engine/assets/data_node.h"
#include "engine/math/color.h"

#include <map>

namespace Engine
{

/// Colours by name. A name that it lacks is looked up in "palettes/shared.json".
class Palette
{
public:
    /// The entries of a "colors" field, which is a record of colours or the name of a file in "palettes" with one.
    static std::vector<DataNode> EntriesOf(const DataNode& colors);

    /// "#FFC72E" or "gold"; "gold+20" and "gold-20" for 20 % lighter and darker; "gold+20 coral" for 20 % of the way
    /// to another colour. Throws an `Error` for anything else.
    Color Mix(std::string_view recipe) const;
    /// The same, but what is wrong is blamed on the node.
    Color Read(const DataNode& recipe) const;

    bool Has(std::string_view name) const { return _colors.contains(name); }
    void Set(std::string_view name, Color color) { _colors[std::string(name)] = color; }

    bool operator==(const Palette&) const = default;

private:
    Color Plain(std::string_view nameOrHex) const;

    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Engine
