#include "util/ui/currency_hud_base.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "util/ui/currency_effector.h"

#include <cmath>

namespace Quillet::UI
{
namespace
{

/// Seconds that a gain counts up for when no burst sets the pace, and at the least when one does.
constexpr float kCountUpSeconds = 0.25f;

/// To the nearest integer, halves to the even one.
int64_t RoundEven(double value)
{
    return static_cast<int64_t>(std::nearbyint(value));
}

/// Whether a count-up waits for its burst, and how it is paced once the burst reports its flight times.
struct FxPace
{
    bool isWaiting = false;
    float delay = 0;
    float length = kCountUpSeconds;
};

} // namespace

void CurrencyHUDBase::Fields(Engine::FieldList& fields)
{
    fields("_useAbsorbFx", _useAbsorbFx);
    fields("_minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
    fields("_maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain);
    fields("_fxCountPerValue", _fxCountPerValue);
    fields("_fx", _fx);
    fields("_icon", _icon);
    fields("_iconAnim", _iconAnim);
    fields("_valueTMP", _valueTMP);
}

void CurrencyHUDBase::Awake()
{
    _obtainInfos.clear();
    if (_fx)
    {
        _fx->Init();
        _fx->OnAbsorbParticle().Subscribe(*this, [this] { OnAbsorbParticle(); });
    }
    Awake_();
}

void CurrencyHUDBase::OnEnable()
{
    if (!_hudDict)
        _hudDict = std::make_unique<std::map<std::type_index, HUDList>>();
    (*_hudDict)[typeid(*this)].List.emplace_back(this);
    RegistEvent([this](int64_t value) { RefreshAll_CurrentType(value); });
    OnRefresh(GetCurrencyValue_FromUserData(), true);
    OnEnable_();
}

void CurrencyHUDBase::OnDisable()
{
    OnDisable_();
    if (_hudDict)
        std::erase_if((*_hudDict)[typeid(*this)].List,
                      [this](const Engine::Ref<CurrencyHUDBase>& hud) { return !hud || hud.Get() == this; });
    UnregistEvent();
}

void CurrencyHUDBase::OnDestroy()
{
    if (_fx)
        _fx->OnAbsorbParticle().Unsubscribe(*this);
    _obtainInfos.clear();
    OnDestroy_();
}

void CurrencyHUDBase::RefreshAll(std::type_index key, int64_t value, bool force)
{
    if (!_hudDict)
        _hudDict = std::make_unique<std::map<std::type_index, HUDList>>();
    HUDList& group = (*_hudDict)[key];
    const int64_t frame = Engine::Time::Frame();
    // Every counter of the class hears of one change: it is handled once. A second change within the frame has
    // another value, and is handled too, so that the counters end on the latest amount.
    if (!force && group.LastRefreshFrame == frame && group.LastRefreshValue == value)
        return;
    group.LastRefreshFrame = frame;
    group.LastRefreshValue = value;
    bool isFirst = true;
    // A copy, as a refresh may enable or disable counters.
    const std::vector<Engine::Ref<CurrencyHUDBase>> counters = group.List;
    for (auto hud = counters.rbegin(); hud != counters.rend(); ++hud)
    {
        if (!*hud)
            continue;
        (*hud)->OnRefresh(value, !isFirst);
        isFirst = false;
    }
}

void CurrencyHUDBase::OnRefresh(int64_t value, bool useSkipAnim)
{
    if (useSkipAnim)
    {
        StopAllRoutines();
        if (_fx)
            _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        return ApplyValue_ForUI();
    }
    int64_t target = _value;
    for (const Pending& obtain : _obtainInfos)
        target += obtain->Target;
    const int64_t delta = value - target;
    if (delta > 0 && Owner().IsActiveInScene())
    {
        const Pending obtain = std::make_shared<ObtainInfo>(ObtainInfo{0, delta});
        _obtainInfos.push_back(obtain);
        StartRoutine(Co_PlayFx(obtain));
        return;
    }
    _value += delta;
    ApplyValue_ForUI();
}

int64_t CurrencyHUDBase::ShownValue() const
{
    double shown = static_cast<double>(_value);
    for (const Pending& obtain : _obtainInfos)
        shown += obtain->Current;
    return std::max<int64_t>(0, RoundEven(shown));
}

void CurrencyHUDBase::ApplyValue_ForUI()
{
    const int64_t shown = ShownValue();
    if (_valueTMP)
        _valueTMP->SetText(ValueToString(shown));
    ApplyValue_ForUI_(shown);
}

std::string CurrencyHUDBase::ValueToString(int64_t value) const
{
    return std::to_string(value);
}

Engine::Routine CurrencyHUDBase::Co_PlayFx(Pending obtain)
{
    const auto pace = std::make_shared<FxPace>();
    if (_useAbsorbFx && _fx)
    {
        pace->isWaiting = true;
        Engine::Asset<Engine::Sprite> sprite;
        Engine::Vec2 size(0);
        if (_fxIcon)
            sprite = _fxIcon, size = _fxSize;
        else if (_icon)
            sprite = _icon->Sprite(), size = _icon->Rectangle().Size();
        const int64_t wanted = RoundEven(static_cast<double>(_fxCountPerValue) * static_cast<double>(obtain->Target));
        // At least one icon, or the burst would never call back and the gain would wait for ever.
        const int64_t fewest = std::max(1, _minFxMaxCountPerObtain);
        const auto count =
            static_cast<int>(std::clamp<int64_t>(wanted, fewest, std::max<int64_t>(fewest, _maxFxMaxCountPerObtain)));
        // The burst may be cut short by a refresh that skips; the pace stays alive with the routine.
        const Engine::RoutineHandle burst =
            _fx->Play(sprite, size, count, [weak = std::weak_ptr<FxPace>(pace)](float shortest, float longest) {
                if (const std::shared_ptr<FxPace> paced = weak.lock())
                {
                    paced->isWaiting = false;
                    paced->delay = shortest;
                    paced->length = std::max(kCountUpSeconds, longest - shortest);
                }
            });
        const FxPace* waiting = pace.get();
        // A burst stopped by someone else never calls back: the gain then counts up at the plain pace.
        co_await Engine::While([waiting, burst] { return waiting->isWaiting && burst; });
        if (pace->delay > 0)
            co_await Engine::Seconds(pace->delay);
    }

    float elapsed = 0;
    while (elapsed < pace->length)
    {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        obtain->Current = static_cast<double>(obtain->Target) * std::clamp(elapsed / pace->length, 0.0f, 1.0f);
        ApplyValue_ForUI();
    }
    _value += obtain->Target;
    std::erase(_obtainInfos, obtain);
    ApplyValue_ForUI();
}

void CurrencyHUDBase::OnAbsorbParticle()
{
    const double now = Engine::Time::Now();
    if (now - _lastAnimAt > Interval_Anim())
    {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic())
    {
        PlayHaptic();
        _lastHapticAt = now;
    }
    OnAbsorbParticle_();
}

void CurrencyHUDBase::PlayIconAnim()
{
    if (!_iconAnim)
        return;
    _iconAnim->Stop();
    _iconAnim->Play();
}

void CurrencyHUDBase::SetSpreadPoint_FromUI(Engine::Vec3 worldPosition)
{
    if (_fx)
        _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetFxInfo(Engine::Asset<Engine::Sprite> icon, Engine::Vec2 size)
{
    _fxIcon = icon;
    _fxSize = size;
}

void CurrencyHUDBase::ClearFxInfo()
{
    _fxIcon = {};
    _fxSize = Engine::Vec2(0);
}

} // namespace Quillet::UI
