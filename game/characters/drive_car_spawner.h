#pragma once

#include "game/characters/visitor_spawner.h"
#include "game/core/pool_kinds.h"

/// Sends cars to the drive-through windows, one each interval while a queue has room.
class DriveCarSpawner : public VisitorSpawner<DriveCarSpawner>
{
public:
    /// Metres between two cars in a queue.
    static constexpr float kCarSize = 3.5f;

    void SpawnCar(CarType type);
    void SpawnCarVIP(CarVIPType type);

    void Fields(Engine::FieldList& fields) override;

    float carSize = kCarSize;
    /// The running VIP chance, in percent.
    float driveCarVIPRate = 0;
    bool isCarMax = false;

protected:
    void Awake() override;

    bool HasCounters() const override;
    bool HasOpenCounter() const override;
    bool HasQueueRoom() const override;
    float SpawnTime() const override;
    float StageVipRate() const override;
    float& RunningVipRate() override { return driveCarVIPRate; }
    bool& IsMax() override { return isCarMax; }
    bool HasVipKinds() const override;
    void SpawnRandomVip() override;
    void SpawnRandomNormal() override;
};
