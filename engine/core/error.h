#pragma once

#include <stdexcept>

namespace Engine
{

/// A misuse of the engine, such as following an empty `Ref`. It ends the one step in which it happens.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
