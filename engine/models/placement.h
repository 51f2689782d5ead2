#pragma once

#include "engine/assets/fields.h"
#include "engine/math/matrix.h"

#include <vector>

namespace Engine
{

/// Where the copies of one part of a model go. The fields act in the order in which they stand here.
class Placement
{
public:
    struct Copy
    {
        Mat4 matrix{1};
        /// Rises by one from a copy to its neighbour in any direction, so that colours can take turns.
        size_t turn = 0;
    };

    void Fields(FieldList& fields);
    void Check() const;

    std::vector<Copy> Copies() const;
    float LargestScale() const;

private:
    enum class Mirror
    {
        None,
        X,
        Z,
        XZ,
    };

    /// One point, or a list of them.
    struct Places
    {
        List<Vec3> points{kZero};
    };

    friend void ReadValue(const DataNode& node, Places& places);

    Vec3 _scale = kOne;
    /// Metres along the part's own Z, which puts an eye on a ball.
    float _out = 0;
    Vec3 _turn = kZero;
    Places _at;
    /// Copies along each axis, `_step` apart: centred in X and Z, and rising in Y.
    List<int> _repeat{1, 1, 1};
    Vec3 _step = kZero;
    /// Copies round the Y axis.
    int _ring = 1;
    Mirror _mirror = Mirror::None;
};

} // namespace Engine
