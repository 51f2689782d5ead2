#pragma once

#include "game/areas/office_area.h"

/// The player office: the player's own capacity, speed and sale price.
class PlayerUpgradeArea : public OfficeArea
{
public:
    void OpenPanel() const override;
    void ClosePanel() const override;
    bool IsPanelShown() const override;
};
