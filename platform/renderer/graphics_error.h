#pragma once

#include <stdexcept>

namespace Platform
{

/// The graphics driver is missing, or cannot do what the game needs. The text is one line.
class GraphicsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
