#pragma once

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"
#include "game/core/game_manager.h"
#include "game/core/singleton.h"
#include "game/core/singletons.h"
#include "game/core/yielders.h"

#include <algorithm>
#include <limits>

/// What both spawners do: wait for an open counter, then count down the stage's interval while some queue has
/// room, and send one visitor each time, now and then a VIP. The chance of a VIP drops to 0 after each one and
/// climbs back by a point with each ordinary visitor.
template <class Self>
class VisitorSpawner : public Singleton<Self>
{
public:
    static constexpr Engine::RoutineName kSpawnStartCoroutine = "SpawnStartCoroutine";
    static constexpr float kStopped = std::numeric_limits<float>::infinity();
    /// Seconds between two looks for an open counter, and after the first one found.
    static constexpr float kCounterCheckSeconds = 0.1f;

    /// Starts spawning as soon as a counter is open, with the stage's VIP chance.
    void SpawnStart()
    {
        if (countdownTimer == kStopped)
            countdownTimer = 0;
        RunningVipRate() = StageVipRate();
        this->StartRoutine(kSpawnStartCoroutine, SpawnStartCoroutine());
    }

    void SpawnStop()
    {
        this->StopRoutine(kSpawnStartCoroutine);
        spawnEnable = false;
        countdownTimer = kStopped;
    }

    /// Seconds until the next visitor; infinite while stopped.
    float countdownTimer = kStopped;
    bool spawnEnable = false;

protected:
    /// The stage's counters of this kind exist, and whether one is open.
    virtual bool HasCounters() const = 0;
    virtual bool HasOpenCounter() const = 0;
    /// Some open counter's queue is shorter than the stage allows.
    virtual bool HasQueueRoom() const = 0;
    virtual float SpawnTime() const = 0;
    virtual float StageVipRate() const = 0;
    virtual float& RunningVipRate() = 0;
    virtual bool& IsMax() = 0;
    virtual bool HasVipKinds() const = 0;
    virtual void SpawnRandomVip() = 0;
    virtual void SpawnRandomNormal() = 0;

    void Awake() override { SpawnStop(); }

    Engine::Routine SpawnStartCoroutine()
    {
        co_await Yielders::WaitForEndOfFrame();
        co_await Engine::While([this] { return !HasCounters(); });
        while (!HasOpenCounter())
            co_await Yielders::WaitForSeconds(kCounterCheckSeconds);
        co_await Yielders::WaitForSeconds(kCounterCheckSeconds);
        spawnEnable = true;
    }

private:
    void Update() override
    {
        IsMax() = !HasQueueRoom();
        if (!spawnEnable || IsMax())
            return;
        if (countdownTimer > 0)
        {
            countdownTimer = std::max(0.0f, countdownTimer - Engine::Time::Delta());
            return;
        }
        countdownTimer = SpawnTime();
        Spawn();
    }

    void Spawn()
    {
        if (HasVipKinds())
        {
            const int draw = Engine::Random::Range(0, 100);
            if (RunningVipRate() > static_cast<float>(draw) && Singletons::gameManager->CheckInterstitialTime())
            {
                SpawnRandomVip();
                RunningVipRate() = 0;
                return;
            }
        }
        SpawnRandomNormal();
        if (RunningVipRate() < StageVipRate())
            RunningVipRate() = std::min(RunningVipRate() + 1, StageVipRate());
    }
};
