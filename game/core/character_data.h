#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"

/// The player's values per upgrade level.
struct PlayerData
{
    static constexpr std::string_view kFolder = "design";

    /// Items carried, before the capacity boost.
    const Engine::List<int>& MaxCount() const { return _maxCount; }
    /// Metres a second, before the speed boost.
    const Engine::List<float>& MoveSpeed() const { return _moveSpeed; }
    /// Bills added to the price of each sold item.
    const Engine::List<int>& PriceUp() const { return _priceUp; }

    void Fields(Engine::FieldList& fields);

    Engine::List<int> _maxCount{2, 5, 8, 11, 14, 17};
    Engine::List<float> _moveSpeed{3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f};
    Engine::List<int> _priceUp{1, 2, 3, 4, 5, 6};
};

/// Prices in bills of the player office's next levels; each array's length bounds its level.
struct PlayerUpgradeData
{
    static constexpr std::string_view kFolder = "design";

    const Engine::List<int>& PlayerSpeedUpgradePrice() const { return _playerSpeedUpgradePrice; }
    const Engine::List<int>& PlayerCapacityUpgradePrice() const { return _playerCapacityUpgradePrice; }
    const Engine::List<int>& PlayerPriceUpgradePrice() const { return _playerPriceUpgradePrice; }

    void Fields(Engine::FieldList& fields);

    Engine::List<int> _playerSpeedUpgradePrice;
    Engine::List<int> _playerCapacityUpgradePrice;
    Engine::List<int> _playerPriceUpgradePrice;
};

/// The staff's values per upgrade level.
struct WorkerData
{
    static constexpr std::string_view kFolder = "design";

    const Engine::List<int>& MaxCount() const { return _maxCount; }
    const Engine::List<float>& MoveSpeed() const { return _moveSpeed; }

    void Fields(Engine::FieldList& fields);

    Engine::List<int> _maxCount{1, 2, 3, 4, 5, 6};
    Engine::List<float> _moveSpeed{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    /// Kept in the data, read by nothing: hires are bounded by the hire prices.
    int workerMaxEmploy = 5;
};

/// Prices in bills of the staff office's next levels and of the next hire.
struct WorkerUpgradeData
{
    static constexpr std::string_view kFolder = "design";

    const Engine::List<int>& WorkerSpeedUpgradePrice() const { return _workerSpeedUpgradePrice; }
    const Engine::List<int>& WorkerCapacityUpgradePrice() const { return _workerCapacityUpgradePrice; }
    const Engine::List<int>& WorkerEmployPrice() const { return _workerEmployPrice; }

    void Fields(Engine::FieldList& fields);

    Engine::List<int> _workerSpeedUpgradePrice;
    Engine::List<int> _workerCapacityUpgradePrice;
    Engine::List<int> _workerEmployPrice;
};

/// The factor of each timed boost per boost level.
struct BoostADData
{
    static constexpr std::string_view kFolder = "design";

    const Engine::List<float>& PlayerCapacityBoost() const { return _playerCapacityBoost; }
    const Engine::List<float>& PlayerMoveSpeedBoost() const { return _playerMoveSpeedBoost; }
    const Engine::List<float>& PlayerPriceUpBoost() const { return _playerPriceUpBoost; }
    const Engine::List<float>& WorkerCapacityBoost() const { return _workerCapacityBoost; }
    const Engine::List<float>& WorkerMoveSpeedBoost() const { return _workerMoveSpeedBoost; }
    /// A factor on the eating time, so below 1.
    const Engine::List<float>& FoodEatSpeedBoost() const { return _foodEatSpeedBoost; }

    void Fields(Engine::FieldList& fields);

    Engine::List<float> _playerCapacityBoost{1.5f, 2.0f, 2.5f};
    Engine::List<float> _playerMoveSpeedBoost{1.5f, 2.0f, 2.5f};
    Engine::List<float> _playerPriceUpBoost{1.5f, 2.0f, 2.5f};
    Engine::List<float> _workerCapacityBoost{1.5f, 2.0f, 2.5f};
    Engine::List<float> _workerMoveSpeedBoost{1.5f, 2.0f, 2.5f};
    Engine::List<float> _foodEatSpeedBoost{0.5f, 0.4f, 0.3f};
};

/// The argument of the player speed boost: its level and the skate model it shows.
struct BoostAreaInfo
{
    int level = 0;
    int kind = 0;
};

/// The boost objects of one character, one scene object per boost level.
struct BoostObject
{
    Engine::List<Engine::Ref<Engine::Object>> boostObject;

    void Fields(Engine::FieldList& fields);
};
