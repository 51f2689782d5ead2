#pragma once

#include "engine/assets/fields.h"

namespace Quillet::UI
{

/// Scales its rectangle evenly, once at the start, so that it matches its parent's width, height, or whichever
/// makes it fit.
class UISimpleRectMatchScaler : public Engine::Component
{
public:
    enum class EMatchMode
    {
        Width = 0,
        Height = 1,
        Expand = 2,
    };

    void Fields(Engine::FieldList& fields) override { fields("_matchMode", _matchMode); }

protected:
    void Start() override;

private:
    EMatchMode _matchMode = EMatchMode::Expand;
};

} // namespace Quillet::UI
