#include "engine/navigation/nav_surface.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"

namespace Engine
{

void NavSurface::Fields(FieldList& fields)
{
    fields("clearance", _clearance);
}

// With less, a thin wall would not stop a sliding walker.
void NavSurface::Check() const
{
    Require(_clearance >= 0.25f && _clearance <= 2, "clearance", "must be from 0.25 to 2");
}

void NavSurface::OnEnable()
{
    Navigation::Instance()._surfaces.Join(*this, _seat);
    Navigation::Instance()._isPlanStale = true;
}

void NavSurface::OnDisable()
{
    Navigation::Instance()._surfaces.Leave(_seat);
    Navigation::Instance()._isPlanStale = true;
}

} // namespace Engine
