#include "util/ui/showroom_currency_hud.h"

#include "util/ui/fast_button.h"

#include <limits>

namespace Quillet::UI
{

void ShowroomCurrencyHUD::Fields(Engine::FieldList& fields)
{
    CurrencyHUDBase::Fields(fields);
    fields("_addButton", _addButton);
    fields("_gain", _gain);
}

void ShowroomCurrencyHUD::Add(int64_t gain)
{
    // Kept within what a 32-bit counter shows, as the game's money is.
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    _amount = std::clamp<int64_t>(_amount + gain, 0, kMost);
    _changed.Raise(_amount);
}

void ShowroomCurrencyHUD::Start_()
{
    if (_addButton)
        _addButton->Clicked.Subscribe(*this, [this] { Add(_gain); });
}

} // namespace Quillet::UI
