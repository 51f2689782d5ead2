#pragma once

#include "game/core/singleton.h"

/// Sends cars in while a drive-through's queue has room.
class DriveCarSpawner : public Singleton<DriveCarSpawner>
{
public:
    void SpawnStart();
    void SpawnStop();
    void SpawnCar();
    void SpawnCarVIP();

    void Fields(Engine::FieldList& fields) override;
};
