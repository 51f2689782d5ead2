#pragma once

/// The looks of the pooled visitors and effects. Each value indexes its group's pool array in the scene data.

enum class ParticleType
{
    DollorExplosion = 0,
    ConfettiRain = 1,
    BuildEffect = 2,
    SellEffect = 3,
    DeathEffect = 4,
    CoinEffect = 5,
    UpgradeEffect = 6,
    Total = 7,
};

enum class UIEffectType
{
    Star = 0,
    Total = 1,
};

enum class CarType
{
    Car01 = 0,
    Car02 = 1,
    Car03 = 2,
    Car04 = 3,
    Car05 = 4,
    Total = 5,
};

enum class CarVIPType
{
    CarVIP01 = 0,
    CarVIP02 = 1,
    Total = 2,
};

enum class CustomerType
{
    Customer01 = 0,
    Customer02 = 1,
    Customer03 = 2,
    Customer04 = 3,
    Customer05 = 4,
    Total = 5,
};

enum class CustomerVIPType
{
    VIPCustomer01 = 0,
    Total = 1,
};
