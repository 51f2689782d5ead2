// The key forms and text forms of the saved record are written with the saving and restoring of the game.
#include "game/core/instance_save_data.h"

void InstanceSaveData::Save() {}

void InstanceSaveData::Load() {}

void InstanceSaveData::Clear() {}
