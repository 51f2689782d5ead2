#pragma once

#include "engine/core/list.h"
#include "engine/device/wall_clock.h"
#include "game/core/cost_map.h"

#include <optional>
#include <string>
#include <string_view>

/// The saved state of one stage, written as keys "Stage_" + stage index + suffix. Every list follows the order of
/// `GameManager`'s registry list of its kind: element k belongs to object k.
class InstanceSaveData
{
public:
    /// The minimum date and time: never written.
    static constexpr Engine::LocalTime kNever = Engine::LocalTime::min();

    explicit InstanceSaveData(int stage = 0) : stageIndex(stage) {}

    /// Writes every key of the record; the connect time becomes now, unless `isStamped` is false and the record
    /// holds a time already.
    void Save(bool isStamped = true);
    /// Reads every key back; an absent key leaves its value as it was, every list is emptied first.
    void Load();
    /// Back to a new record, but the connect time becomes now.
    void Clear();
    /// Moves the connect time on to now. A clock that reads earlier than the time held has been set back: the time
    /// then moves on only by the seconds that the game has run since it was last set or read, so that once the
    /// clock is put right the minutes counted from it are not those of an absence that never happened. The clock's
    /// own reading is kept beside it, for an absence that ends before the clock has caught up.
    void Stamp();
    /// Where an absence that ends at `now` counts from: the connect time once the clock has caught up with it, else
    /// the clock's reading at the last stamp. A clock set back thus earns for the time truly away on its new setting
    /// and nothing for the stretch that it went back.
    Engine::LocalTime AwayFrom(Engine::LocalTime now) const;
    /// Writes the connect time and the clock's reading beside it.
    void SaveConnectTime() const;

    int stageIndex = 0;
    /// 0 to 1.
    float stageProgress = 0;
    int progressIndex = 0;
    int guideProgressIndex = 0;
    int stageDecoration = 0;
    Engine::LocalTime lastConnectTime = kNever;
    /// The clock's reading at the last stamp; later than `lastConnectTime` never, earlier once the clock was set back.
    Engine::LocalTime clockConnectTime = kNever;
    Engine::List<int> moneyAreaMoneyCount;
    Engine::List<int> coffeeMachinesIngredientCount;
    Engine::List<int> packageTableIngredientCount;
    Engine::List<int> packageTableItemCount;
    Engine::List<int> counterItemCount;
    Engine::List<int> counterFoodCount;
    Engine::List<int> driveCounterItemCount;
    Engine::List<GarbageType> tableGarbage;
    Engine::List<int> tableGarbageCount;
    Engine::List<int> nodeGrade;
    Engine::List<CostMap> createAreaCostCount;
    Engine::List<CostMap> upgradeAreaCostCount;
    Engine::List<CostMap> tableAreaCostCount;
    Engine::List<CostMap> doorAreaCostCount;
    Engine::List<CostMap> hrUpgradeOpenAreaCostCount;
    Engine::List<CostMap> playerUpgradeOpenAreaCostCount;
    Engine::List<CostMap> goodsTableAreaCostCount;
    /// Vector texts, empty until first gathered.
    std::string playerLastPosition;
    std::string playerLastAngle;
    int playerMaxCountLevel = 0;
    int playerMoveSpeedLevel = 0;
    int playerPriceUpLevel = 0;
    CostMap playerItemCount;
    /// From the bottom of the stack up.
    Engine::List<ItemType> playerItems;
    int workerCount = 0;
    int workerMaxCountLevel = 0;
    int workerMoveSpeedLevel = 0;
    Engine::List<std::string> workerLastPosition;
    int activeTableCount = 0;

private:
    /// "Stage_" + the stage index + `suffix`.
    std::string Key(std::string_view suffix) const;
    /// Empty when the key is absent.
    std::optional<std::string> ReadText(std::string_view suffix) const;
    /// Leaves `value` as it was when the key is absent.
    void ReadInt(std::string_view suffix, int& value) const;
    void ReadIntList(std::string_view suffix, Engine::List<int>& list) const;
    void ReadCostMapList(std::string_view suffix, Engine::List<CostMap>& list) const;
    void WriteIntList(std::string_view suffix, const Engine::List<int>& list);
    template <class Kind>
    void WriteKindList(std::string_view suffix, const Engine::List<Kind>& list);
    void WriteCostMapList(std::string_view suffix, const Engine::List<CostMap>& list);

    /// The game's own running seconds (`Engine::Time::Real`) when the connect time was last set or read.
    double _stampedAt = 0;
    /// Scratch for composing list texts, kept so that a save reuses its capacity.
    std::string _sb;
};
