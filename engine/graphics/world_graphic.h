#pragma once

#include "engine/graphics/flat_mesh.h"
#include "engine/scene/component.h"

namespace Engine
{

/// The base of flat things in the world, such as sprites and labels. They are unlit, blended, and hidden by what
/// stands in front of them. Enabled means shown.
///
/// Those that lie on the floor are drawn first, the others from far to near. Those in one plane, like the parts of a
/// sign, stay together: by `Order`, then by their small steps towards the viewer, then in file order.
class WorldGraphic : public Component
{
public:
    /// In metres in the object's XY plane, to be read from the -Z side. Asked for once in every picture, and
    /// has to stay as it is until that is drawn.
    virtual const FlatMesh& Geometry() = 0;

    /// Within one plane, a higher one covers a lower one.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// Drawn over all of the world, like an order balloon.
    bool IsOnTop() const { return _isOnTop; }
    void SetOnTop(bool isOnTop) { _isOnTop = isOnTop; }

    /// Higher for a graphic that was made later.
    uint64_t Serial() const { return _serial; }

    void Fields(FieldList& fields) override;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline uint64_t _made = 0;

    int _order = 0;
    bool _isOnTop = false;
    uint64_t _serial = _made++;
    RosterSeat _seat;
};

} // namespace Engine
