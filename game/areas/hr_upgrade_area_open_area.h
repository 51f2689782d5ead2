/*
 * Binds the office pay pad to the staff office.
 */
#pragma once

#include "engine/core/ref.h"
#include "game/areas/hr_upgrade_area.h"
#include "game/areas/office_open_area.h"

/// The pad that sells the staff office.
class HRUpgradeAreaOpenArea : public OfficeOpenArea
{
public:
    // Null while the field is unset; the pad then counts as neither open to payment nor built.
    OfficeArea* Office() const override { return hrUpgradeArea.Get(); }

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<HRUpgradeArea> hrUpgradeArea;

protected:
    Steps GuideSteps() const override;
    std::string_view IconName() const override { return "staff"; }
};
