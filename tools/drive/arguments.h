#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>

namespace Drive
{

/// The words of one command line, taken from the left. A word that is missing or wrong throws.
class Arguments
{
public:
    /// Far beyond any use, and small enough for no clock or coordinate to overflow.
    static constexpr double kLargestNumber = 1e8;

    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    int Count() const;

    std::string_view Word();
    double Number(double min = -kLargestNumber);
    Engine::Vec2 Point();
    /// "on" or "off".
    bool Switch();
    /// All that is left, spaces and all.
    std::string_view Rest();

private:
    std::string_view Take(size_t length);

    std::string_view _rest;
};

} // namespace Drive
