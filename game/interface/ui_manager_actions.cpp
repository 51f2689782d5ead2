// The operations that buttons of the scene name through `UIAction`.
#include "game/interface/ui_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{

using Plain = void (UIManager::*)();
using WithValue = void (UIManager::*)(int);

// One row of the table that ties a button's action name to a UIManager method. Each row fills
// exactly one of the two method pointers, and RunAction depends on that: it tests only `plain` and
// otherwise calls `withValue` without a check.
struct Action
{
    // Compared whole and case-sensitively, and it views a string literal, so the row owns no text.
    std::string_view name;
    Plain plain = nullptr;
    WithValue withValue = nullptr;
};

// A method that takes the button's value needs nullptr in the second place and its pointer in the
// third. The floor pads' opening methods have no row, so a name such as MoneyBoostUIOpen is not an
// action.
constexpr std::array kActions = {
    Action{"MoneyBoostUIClose", &UIManager::MoneyBoostUIClose},
    Action{"PlayerMoveSpeedBoostUIClose", &UIManager::PlayerMoveSpeedBoostUIClose},
    Action{"PlayerCapacityBoostUIClose", &UIManager::PlayerCapacityBoostUIClose},
    Action{"MoneyBoostAD", &UIManager::MoneyBoostAD},
    Action{"PlayerMoveSpeedBoostAD", &UIManager::PlayerMoveSpeedBoostAD},
    Action{"PlayerCapacityBoostAD", &UIManager::PlayerCapacityBoostAD},
    Action{"WorkerCapacityBoostUIOpen", nullptr, &UIManager::WorkerCapacityBoostUIOpen},
    Action{"WorkerMoveSpeedBoostUIOpen", nullptr, &UIManager::WorkerMoveSpeedBoostUIOpen},
    Action{"PlayerPriceUpBoostUIOpen", nullptr, &UIManager::PlayerPriceUpBoostUIOpen},
    Action{"FoodEatSpeedBoostUIOpen", nullptr, &UIManager::FoodEatSpeedBoostUIOpen},
    Action{"WorkerCapacityBoostUIClose", &UIManager::WorkerCapacityBoostUIClose},
    Action{"WorkerMoveSpeedBoostUIClose", &UIManager::WorkerMoveSpeedBoostUIClose},
    Action{"PlayerPriceUpBoostUIClose", &UIManager::PlayerPriceUpBoostUIClose},
    Action{"FoodEatSpeedBoostUIClose", &UIManager::FoodEatSpeedBoostUIClose},
    Action{"WorkerCapacityBoostAD", &UIManager::WorkerCapacityBoostAD},
    Action{"WorkerMoveSpeedBoostAD", &UIManager::WorkerMoveSpeedBoostAD},
    Action{"PlayerPriceUpBoostAD", &UIManager::PlayerPriceUpBoostAD},
    Action{"FoodEatSpeedBoostAD", &UIManager::FoodEatSpeedBoostAD},
    Action{"WorldMapOpen", &UIManager::WorldMapOpen},
    Action{"WorldMapClose", &UIManager::WorldMapClose},
    Action{"StagePopupOpen", nullptr, &UIManager::StagePopupOpen},
    Action{"StagePopupClose", &UIManager::StagePopupClose},
    Action{"StagePopupEnter", &UIManager::StagePopupEnter},
    Action{"StagePopupEnterAD", &UIManager::StagePopupEnterAD},
    Action{"GetStagePopupOfflineRewardAD", &UIManager::GetStagePopupOfflineRewardAD},
    Action{"StageListUIOpen", &UIManager::StageListUIOpen},
    Action{"StageListUIClose", &UIManager::StageListUIClose},
    Action{"StageEnter", nullptr, &UIManager::StageEnter},
    Action{"StageEnterAD", nullptr, &UIManager::StageEnterAD},
    Action{"GetStageOfflineRewardAD", nullptr, &UIManager::GetStageOfflineRewardAD},
    Action{"GetOfflineReward", &UIManager::GetOfflineReward},
    Action{"GetOfflineRewardAD", &UIManager::GetOfflineRewardAD},
    Action{"ChristmasDecorationUIOpen", &UIManager::ChristmasDecorationUIOpen},
    Action{"ChristmasDecorationUIClose", &UIManager::ChristmasDecorationUIClose},
    Action{"ChristmasDecorationAD", &UIManager::ChristmasDecorationAD},
};

// Searches the rows in order, so the first would win if a name stood twice. The pointer leads into
// the constant table and stays valid for the whole run; an unknown or empty name gives null.
const Action* Find(std::string_view name)
{
    const auto* found = std::ranges::find(kActions, name, &Action::name);
    return found == kActions.end() ? nullptr : found;
}

} // namespace

bool UIManager::IsAction(std::string_view action)
{
    return Find(action) != nullptr;
}

// Returns whether the name is known, not whether the method had an effect: an Open call that turns
// down its level still counts as run.
bool UIManager::RunAction(std::string_view action, int value)
{
    const Action* found = Find(action);
    if (!found)
        return false;
    // A plain action drops `value`: WorldMapOpen ignores it, while StageEnter receives it
    // unchanged and must check its range itself.
    if (found->plain)
        (this->*found->plain)();
    else
        (this->*found->withValue)(value);
    return true;
}
