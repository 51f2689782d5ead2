/*
 * Throws the error for following an empty Ref, naming the target's type.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace Engine
{

void ThrowEmptyRef(const std::type_info& type)
{
    throw Error("used an empty reference to " + TypeName(type));
}

} // namespace Engine
