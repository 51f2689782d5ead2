#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/item_type.h"

namespace Engine
{
class Object;
} // namespace Engine

class Item;

/// The rules of a carried stack, kept once for every carrier: index 0 is the bottom and sets the kind, items rest
/// on one another by their heights, and a stack of packages sits higher and further forward on the carry point.
namespace CarriedStack
{

using Items = Engine::List<Engine::Ref<Item>>;

/// Room that a carrier's stack keeps from the start, so that carrying never allocates.
inline constexpr int kRoom = 50;

bool IsPackage(ItemType kind);
/// The kind of the stack, `Total` when it is empty.
ItemType Kind(const Items& items);
/// Takes out, from the top down, every item whose object has been switched off or destroyed.
void DropGone(Items& items);
/// The raise and forward shift of the whole stack on the carry point.
Engine::Vec3 Shift(const Items& items);
/// Puts every item at rest in its column on `carryPoint`, turned `rotationY` degrees; an item still in flight or
/// wobbling only has its height set.
void Restack(Items& items, Engine::Object& carryPoint, float rotationY);

} // namespace CarriedStack
