/*
 * Demangles a type's name and cuts off its namespaces.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' spares the template arguments: "A::B<C::D>" gives
    // "B<C::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
