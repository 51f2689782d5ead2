/*
 * Binds the garbage kind to its data field by name.
 */
#include "game/stations/garbage.h"

#include "engine/assets/fields.h"

void Garbage::Fields(Engine::FieldList& fields)
{
    fields("garbageType", garbageType);
}
