/*
 * Multiplies a per-frame turn onto the local rotation; switched-off axes count as zero, and a zero
 * turn writes nothing.
 */
#include "util/transform/simple_rotation.h"

#include "engine/core/time.h"
#include "engine/math/rotation.h"

namespace Quillet::Util
{

void SimpleRotation::Update()
{
    const Engine::Vec3 turn = _speed * Engine::Vec3(_useX, _useY, _useZ) * Engine::Time::Delta();
    if (turn != Engine::Vec3(0))
        Transform().SetLocalRotation(Transform().LocalRotation() * Engine::FromEuler(turn));
}

} // namespace Quillet::Util
