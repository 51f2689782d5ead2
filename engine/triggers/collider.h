#pragma once

#include "engine/scene/component.h"

namespace Engine
{

/// What the two sides of a contact share.
class Collider : public Component
{
protected:
    Collider() = default;

private:
    friend class TriggerSystem;

    RosterSeat _seat;
    /// Numbers the times that colliders were switched on, and is 0 while this one is off. A contact is between two
    /// such numbers, so switching either side off forgets it.
    uint64_t _turn = 0;
};

} // namespace Engine
