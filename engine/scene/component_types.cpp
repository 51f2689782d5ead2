/*
 * Keeps component classes by name, for lookup when data names one.
 */
#include "engine/scene/component_types.h"

#include "engine/core/error.h"

namespace Engine
{

const ComponentType* ComponentTypes::Find(std::string_view name) const
{
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : &found->second;
}

void ComponentTypes::Add(const std::string& name, ComponentType type)
{
    // `emplace` leaves an existing entry alone, so the first class keeps its name.
    if (!_types.emplace(name, type).second)
        throw Error("two component classes are called " + name);
}

} // namespace Engine
