#pragma once

#include "game/areas/office_area.h"

/// The staff office: hiring and the staff's capacity and speed.
class HRUpgradeArea : public OfficeArea
{
public:
    void OpenPanel() const override;
    void ClosePanel() const override;
    bool IsPanelShown() const override;
};
