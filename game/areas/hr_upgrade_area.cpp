/*
 * Forwards the office pad's panel calls to the UI manager.
 */
#include "game/areas/hr_upgrade_area.h"

#include "engine/scene/object.h"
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

bool HRUpgradeArea::IsPanelShown() const
{
    const Engine::Ref<Engine::Object>& panel = Singletons::uiManager->hrUpgradeUI;
    // A missing panel, or one under a hidden parent, counts as not shown.
    return panel && panel->IsActiveInScene();
}
