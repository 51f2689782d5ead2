#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "util/ui/currency_hud_base.h"

namespace Quillet::UI
{

class FastButton;

/// A counter of a currency of its own, for trying the fly-in out in a showroom: each press of its button adds
/// `_gain`. The amount lives as long as the run.
class ShowroomCurrencyHUD : public CurrencyHUDBase
{
public:
    static int64_t Amount() { return _amount; }
    static void Add(int64_t gain);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Start_() override;
    void OnDestroy_() override {}
    void OnAbsorbParticle_() override {}
    void PlayHaptic() override {}
    void RegistEvent(ValueCallback callback) override { _changed.Subscribe(*this, std::move(callback)); }
    void UnregistEvent() override { _changed.Unsubscribe(*this); }
    void ApplyValue_ForUI_(int64_t /*value*/) override {}
    int64_t GetCurrencyValue_FromUserData() override { return _amount; }

private:
    static inline int64_t _amount = 0;
    static inline Engine::Event<int64_t> _changed;
    static inline const Engine::RunState _forgetAmount{[] { _amount = 0; }};

    Engine::Ref<FastButton> _addButton;
    int _gain = 10;
};

} // namespace Quillet::UI
