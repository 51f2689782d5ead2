#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/ordered_map.h"
#include "util/fsm/simple_state.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Quillet::Util::SimpleFSM
{

/// The states of a machine by their keys, in the order in which they are initialised and released. An entry may be
/// empty: the machine skips it, and refuses to change to it.
template <class TKey>
using StateSet = Engine::OrderedMap<TKey, std::shared_ptr<SimpleState<TKey>>>;

/// Runs one state at a time out of a set. The owner decides when the running state ticks, by calling `Update`.
template <class TKey>
class SimpleStateMachine
{
public:
    using State = SimpleState<TKey>;

    SimpleStateMachine() = default;
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
    /// The states keep a callback into the machine, which must not outlive it.
    virtual ~SimpleStateMachine() { SimpleStateMachine::Release(); }

    bool IsInited() const { return _isInited; }

    virtual std::shared_ptr<State> CurrentState() const { return _currentState; }
    /// The key type's default value while no state runs.
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    /// Lets go of what the machine held, then adopts the set and initialises every state in it; none is started.
    /// The machine keeps a copy of the set, so that handing it back the set it already holds loses nothing.
    virtual void Init(const StateSet<TKey>* stateSet, Engine::Ref<Engine::Component> coroutineOwner,
                      const std::any& initParam = {})
    {
        std::optional<StateSet<TKey>> adopted;
        if (stateSet)
            adopted = *stateSet;
        Release();
        if (!adopted)
        {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!coroutineOwner)
        {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
                               "사용하지 못할 수 있습니다.");
            return;
        }
        _stateSet = std::move(adopted);
        _coroutineOwner = coroutineOwner;
        _isInited = true;
        for (const auto& [key, state] : *_stateSet)
            if (state)
                state->Init(
                    coroutineOwner, [this](TKey next, const std::any& param) { ChangeState(next, param); }, initParam);
    }

    void Init(const StateSet<TKey>& stateSet, Engine::Ref<Engine::Component> coroutineOwner,
              const std::any& initParam = {})
    {
        Init(&stateSet, coroutineOwner, initParam);
    }

    virtual void Update()
    {
        if (_currentState)
            _currentState->Update();
    }

    /// Back to a machine without states. No state is finished on the way.
    virtual void Release()
    {
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner = nullptr;
        if (!_stateSet)
            return;
        // Taken out first, so that a state that calls back into the machine meets an empty one.
        const StateSet<TKey> released = std::exchange(*_stateSet, {});
        _stateSet.reset();
        for (const auto& [key, state] : released)
            if (state)
                state->Release();
    }

    /// Finishes the running state, if any, and starts the one of `key`, even when that is the one that runs.
    virtual void ChangeState(TKey key, const std::any& param = {})
    {
        if (!_stateSet)
        {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        const std::shared_ptr<State>* next = _stateSet->Find(key);
        if (!next)
        {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}",
                KeyText(key));
            return;
        }
        if (!*next)
        {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: {}",
                KeyText(key));
            return;
        }
        // Kept alive through the change, as a state's `Finish` may release the machine.
        const std::shared_ptr<State> state = *next;
        TKey previous{};
        if (const std::shared_ptr<State> running = _currentState)
        {
            previous = running->StateKey();
            running->Finish(key);
        }
        _currentState = state;
        state->Start(previous, param);
    }

private:
    static std::string KeyText(const TKey& key)
    {
        if constexpr (std::is_enum_v<TKey>)
        {
            const auto names = Engine::EnumNames<TKey>();
            const auto index = static_cast<size_t>(key);
            return index < names.size() && !names[index].empty() ? std::string(names[index])
                                                                 : fmt::format("{}", fmt::underlying(key));
        }
        else
            return fmt::format("{}", key);
    }

    bool _isInited = false;
    Engine::Ref<Engine::Component> _coroutineOwner;
    std::optional<StateSet<TKey>> _stateSet;
    std::shared_ptr<State> _currentState;
};

} // namespace Quillet::Util::SimpleFSM
