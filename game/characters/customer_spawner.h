#pragma once

#include "game/characters/visitor_spawner.h"
#include "game/core/pool_kinds.h"

/// Sends customers to the counters, one each interval while a queue has room.
class CustomerSpawner : public VisitorSpawner<CustomerSpawner>
{
public:
    /// Metres between two customers in a queue.
    static constexpr float kCustomerSize = 1.2f;

    /// Takes a customer of the look from its pool and sends it in.
    void SpawnCustomer(CustomerType type);
    void SpawnCustomerVIP(CustomerVIPType type);

    void Fields(Engine::FieldList& fields) override;

    float customerSize = kCustomerSize;
    /// The running VIP chance, in percent.
    float customerVIPRate = 0;
    /// Every open counter's queue is full, as of this frame.
    bool isCustomerMax = false;

protected:
    void Awake() override;

    bool HasCounters() const override;
    bool HasOpenCounter() const override;
    bool HasQueueRoom() const override;
    float SpawnTime() const override;
    float StageVipRate() const override;
    float& RunningVipRate() override { return customerVIPRate; }
    bool& IsMax() override { return isCustomerMax; }
    bool HasVipKinds() const override;
    void SpawnRandomVip() override;
    void SpawnRandomNormal() override;
};
