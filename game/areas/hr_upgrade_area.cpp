#include "game/areas/hr_upgrade_area.h"

#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

void HRUpgradeArea::OpenPanel() const
{
    Singletons::uiManager->HRUpgradeUIOpen();
}

void HRUpgradeArea::ClosePanel() const
{
    Singletons::uiManager->HRUpgradeUIClose();
}
