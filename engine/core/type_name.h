#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

/// A class's name without its namespaces, as data files and messages spell it.
std::string TypeName(const std::type_info& type);

} // namespace Engine
