#include "game/areas/player_upgrade_area.h"

#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

void PlayerUpgradeArea::OpenPanel() const
{
    Singletons::uiManager->PlayerUpgradeUIOpen();
}

void PlayerUpgradeArea::ClosePanel() const
{
    Singletons::uiManager->PlayerUpgradeUIClose();
}
