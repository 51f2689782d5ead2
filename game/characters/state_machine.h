#pragma once

/// One state of a character. A state is shared by every character that uses it, so it keeps nothing of its own:
/// whatever belongs to one character lives on the character, which is passed to every call.
template <class T>
class State
{
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void Enter(T& /*entity*/) {}
    /// Once a frame while the state is current.
    virtual void Excute(T& /*entity*/) {}
    virtual void Exit(T& /*entity*/) {}
};

/// Runs one character through its states, one at a time.
template <class T>
class StateMachine
{
public:
    explicit StateMachine(T& character) : _character(&character) {}

    /// Makes `state` current and enters it, without leaving the state that was current: for a character on which
    /// no state works at the moment.
    void SetCurrentState(State<T>& state)
    {
        _currentState = &state;
        _currentState->Enter(*_character);
    }

    /// Leaves the current state, then enters `newState`. A change made while entering takes effect at once.
    void ChangeState(State<T>& newState)
    {
        if (_currentState)
        {
            _previousState = _currentState;
            _currentState->Exit(*_character);
        }
        _currentState = &newState;
        _currentState->Enter(*_character);
    }

    /// The current state's step of this frame.
    void Update()
    {
        if (_currentState)
            _currentState->Excute(*_character);
    }

    State<T>* GetCurrentState() const { return _currentState; }
    State<T>* GetPrevState() const { return _previousState; }
    void SetPreviousState(State<T>* state) { _previousState = state; }

private:
    T* _character;
    State<T>* _currentState = nullptr;
    State<T>* _previousState = nullptr;
};
