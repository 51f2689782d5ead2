#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <any>

namespace Quillet::Util::SimpleFSM
{

/// One state of a `SimpleStateMachine`. A concrete state names its key and overrides the steps it needs; the
/// parameters are passed through from the caller unchanged.
template <class TKey>
class SimpleState
{
public:
    using ChangeCallback = Engine::Callback<void(TKey, const std::any&)>;

    virtual ~SimpleState() = default;

    virtual TKey StateKey() const = 0;

    /// Releases first, so that a state adopted by a second machine forgets the first one.
    void Init(Engine::Ref<Engine::Component> coroutineOwner, ChangeCallback onChangeState, const std::any& initParam)
    {
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        Init_(initParam);
    }

    void Release()
    {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        Release_();
    }

    void Start(TKey preStateKey, const std::any& startParam) { Start_(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { Finish_(nextStateKey); }
    void Update() { Update_(); }

protected:
    virtual void Init_(const std::any& /*initParam*/) {}
    virtual void Release_() {}
    virtual void Start_(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void Finish_(TKey /*nextStateKey*/) {}
    virtual void Update_() {}

    /// Routines run on the machine's owner, so they end with it rather than with the state.
    Engine::RoutineHandle StartCoroutine(Engine::Routine func)
    {
        if (!_coroutineOwner)
        {
            Engine::Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return nullptr;
        }
        return _coroutineOwner->StartRoutine(std::move(func));
    }

    /// Stops the routine in `target` and puts the new one's handle there.
    void SwapCoroutine(Engine::RoutineHandle& target, Engine::Routine func)
    {
        if (!_coroutineOwner)
        {
            Engine::Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        if (target)
            _coroutineOwner->StopRoutine(target);
        target = _coroutineOwner->StartRoutine(std::move(func));
    }

    void StopCoroutine(Engine::RoutineHandle coroutine)
    {
        if (coroutine && _coroutineOwner)
            _coroutineOwner->StopRoutine(coroutine);
    }

    /// Empties the slot even when the routine can no longer be stopped.
    void ReleaseCoroutine(Engine::RoutineHandle& coroutine)
    {
        StopCoroutine(coroutine);
        coroutine = nullptr;
    }

    /// Does nothing once the machine has let the state go.
    void ChangeState(TKey key, const std::any& param = {})
    {
        if (_onChangeState)
            _onChangeState(key, param);
    }

private:
    Engine::Ref<Engine::Component> _coroutineOwner;
    ChangeCallback _onChangeState;
};

} // namespace Quillet::Util::SimpleFSM
