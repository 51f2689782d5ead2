#include "util/util_components.h"

#include "engine/scene/component_types.h"
#include "util/transform/simple_transform_info.h"
#include "util/transform/simple_transformer2.h"

namespace Quillet
{

void AddUtilComponents(Engine::ComponentTypes& types)
{
    // Each component of the library is added here, one line apiece.
    types.Add<Util::SimpleTF::SimpleTransformInfo, Util::SimpleTF::SimpleTransformer2>();
}

} // namespace Quillet
