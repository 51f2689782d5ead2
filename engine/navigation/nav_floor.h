#pragma once

#include "engine/navigation/nav_shape.h"

namespace Engine
{

/// A rectangle to walk on. Floors that touch or overlap make one.
class NavFloor final : public NavShape
{
private:
    bool IsFloor() const override { return true; }
};

} // namespace Engine
