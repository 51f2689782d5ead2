#pragma once

#include "engine/assets/fields.h"
#include "engine/navigation/nav_shape.h"

namespace Engine
{

/// Something to walk round, however high it is: a box of `size`, or an upright cylinder if it has a `radius`.
class NavObstacle final : public NavShape
{
public:
    void Fields(FieldList& fields) override
    {
        NavShape::Fields(fields);
        fields("radius", _radius);
    }

    void Check() const override
    {
        NavShape::Check();
        Require(_radius.value_or(1) > 0, "radius", "must be above 0");
    }

private:
    bool IsFloor() const override { return false; }

    Footprint LocalFootprint() const override
    {
        const Footprint box = NavShape::LocalFootprint();
        return _radius ? Footprint{.centre = box.centre, .rounding = *_radius} : box;
    }

    std::optional<float> _radius;
};

} // namespace Engine
