#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/run_state.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine
{
class CanvasImage;
class ClipPlayer;
class Label;
class Sprite;
} // namespace Engine

namespace Quillet::UI
{

class CurrencyEffector;

/// A counter of one currency that rolls its number up to a gain while a burst of icons flies into it; losses show at
/// once. A concrete counter supplies the currency's value, its change event, its haptic and any extra display. Of
/// several enabled counters of one class, only the one enabled last plays bursts.
class CurrencyHUDBase : public Engine::Component
{
public:
    struct ObtainInfo
    {
        /// The part of the gain counted so far.
        double Current = 0;
        int64_t Target = 0;
    };

    struct HUDList
    {
        int64_t LastRefreshFrame = -1;
        /// The value of that refresh: a second, different value within one frame is a change of its own.
        int64_t LastRefreshValue = 0;
        std::vector<Engine::Ref<CurrencyHUDBase>> List;
    };

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }

    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(int64_t value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    /// Hands a new value to the counters of class `key`, once for each value in a frame unless `force`.
    static void RefreshAll(std::type_index key, int64_t value, bool force);
    void RefreshAll_CurrentType(int64_t value) { RefreshAll(typeid(*this), value, false); }

    void SetSpreadPoint_FromUI(Engine::Vec3 worldPosition);
    void SetFxInfo(Engine::Asset<Engine::Sprite> icon, Engine::Vec2 size);
    void ClearFxInfo();

    /// What the label shows: the settled value and what the gains have counted so far.
    int64_t ShownValue() const;
    int PendingCount() const { return static_cast<int>(_obtainInfos.size()); }

    void Fields(Engine::FieldList& fields) override;

protected:
    using ValueCallback = Engine::Callback<void(int64_t)>;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void Start() final { Start_(); }
    void OnDestroy() final;

    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void Awake_() {}
    virtual void OnDestroy_() = 0;
    virtual void OnEnable_() {}
    virtual void OnDisable_() {}
    virtual void Start_() = 0;
    virtual void OnAbsorbParticle_() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribes `callback` to the currency's changes, with this counter as the subscription's owner.
    virtual void RegistEvent(ValueCallback callback) = 0;
    virtual void UnregistEvent() = 0;
    virtual void ApplyValue_ForUI_(int64_t value) = 0;
    virtual int64_t GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(int64_t value) const;

private:
    /// Pending gains are shared with the routine that counts each one up.
    using Pending = std::shared_ptr<ObtainInfo>;

    void OnRefresh(int64_t value, bool useSkipAnim);
    void ApplyValue_ForUI();
    void OnAbsorbParticle();
    Engine::Routine Co_PlayFx(Pending obtain);

    static inline std::unique_ptr<std::map<std::type_index, HUDList>> _hudDict;
    static inline const Engine::RunState _forgetHuds{[] { _hudDict.reset(); }};

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Engine::Ref<CurrencyEffector> _fx;
    Engine::Ref<Engine::CanvasImage> _icon;
    Engine::Ref<Engine::ClipPlayer> _iconAnim;
    Engine::Ref<Engine::Label> _valueTMP;

    int64_t _value = 0;
    double _lastAnimAt = 0;
    double _lastHapticAt = 0;
    Engine::Asset<Engine::Sprite> _fxIcon;
    Engine::Vec2 _fxSize{0};
    std::vector<Pending> _obtainInfos;
};

} // namespace Quillet::UI
