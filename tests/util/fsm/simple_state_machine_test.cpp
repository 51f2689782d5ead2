/*
 * Drives a state machine with two states that write each callback into one journal, so the order
 * of calls can be compared as text. `Init` adopts a set of states and an owner, `ChangeState`
 * finishes the running state and starts the next, and `Release` lets the states go. The states can
 * also ask for a change or start a routine themselves, but only while a machine has adopted them.
 * Refused calls show up as logged errors, which each test takes in order.
 */
#include "tests/support/world_test.h"
#include "util/fsm/simple_state_machine.h"

using namespace Engine;
using namespace Quillet::Util::SimpleFSM;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

enum class Mood
{
    // The journal prints keys as numbers: None is 0, Calm 1 and Busy 2.
    None,
    Calm,
    Busy,
};

struct Host : Component
{
};

/// Writes each step it is told of into a shared journal.
class LoggedState : public SimpleState<Mood>
{
public:
    LoggedState(Mood key, std::vector<std::string>& journal) : _key(key), _journal(journal) {}

    Mood StateKey() const override { return _key; }
    using SimpleState::ChangeState;
    using SimpleState::StartCoroutine;

protected:
    // The cast throws unless the parameter is exactly a `std::string`, which is why the tests wrap
    // "x" instead of passing a literal. `Start_` needs an `int` in the same way.
    void Init_(const std::any& param) override { Note("init " + std::any_cast<std::string>(param)); }
    void Release_() override { Note("release"); }
    void Start_(Mood previous, const std::any& param) override
    {
        Note(fmt::format("start from {} with {}", static_cast<int>(previous), std::any_cast<int>(param)));
    }
    void Finish_(Mood next) override { Note(fmt::format("finish to {}", static_cast<int>(next))); }
    void Update_() override { Note("update"); }

private:
    void Note(const std::string& step) { _journal.push_back(fmt::format("{}: {}", static_cast<int>(_key), step)); }

    Mood _key;
    std::vector<std::string>& _journal;
};

class StateMachineTest : public WorldTest
{
protected:
    void SetUp() override
    {
        // The world must exist before `Spawn` can put the owner into its scene.
        WorldTest::SetUp();
        owner = &Spawn<Host>();
        calm = std::make_shared<LoggedState>(Mood::Calm, journal);
        busy = std::make_shared<LoggedState>(Mood::Busy, journal);
        states.Set(Mood::Calm, calm);
        states.Set(Mood::Busy, busy);
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the states, which hold a reference to it, so it is destroyed after them.
    std::vector<std::string> journal;
    std::shared_ptr<LoggedState> calm;
    std::shared_ptr<LoggedState> busy;
    StateSet<Mood> states;
    Ref<Host> owner;
    SimpleStateMachine<Mood> machine;
};

TEST_F(StateMachineTest, ChangesRunFinishThenStartWithTheKeysOnEitherSide)
{
    // Each state is released before it is initialised, even the first time, and no state is
    // started: the current key stays None until the first change.
    machine.Init(states, owner, std::string("x"));
    EXPECT_TRUE(machine.IsInited());
    EXPECT_EQ(machine.CurrentStateKey(), Mood::None);
    EXPECT_THAT(TakeJournal(), ElementsAre("1: release", "1: init x", "2: release", "2: init x"));

    const struct
    {
        Mood to;
        std::vector<std::string> steps;
    } changes[] = {
        {Mood::Calm, {"1: start from 0 with 10"}},
        {Mood::Busy, {"1: finish to 2", "2: start from 1 with 10"}},
        {Mood::Busy, {"2: finish to 2", "2: start from 2 with 10"}}, // the running state starts again
    };
    for (const auto& change : changes)
    {
        machine.ChangeState(change.to, 10);
        EXPECT_EQ(TakeJournal(), change.steps);
        EXPECT_EQ(machine.CurrentStateKey(), change.to);
    }

    machine.Update();
    // Calm is not the running state here, yet its request goes through: Busy finishes and Calm
    // starts.
    calm->ChangeState(Mood::Calm, 5); // a state asks through the machine
    EXPECT_THAT(TakeJournal(), ElementsAre("2: update", "2: finish to 1", "1: start from 2 with 5"));

    machine.Release();
    EXPECT_FALSE(machine.IsInited());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_THAT(TakeJournal(), ElementsAre("1: release", "2: release")); // no finish
    // A released state no longer has a machine to ask, so this does nothing and logs nothing. The
    // one error comes from the call on the machine itself.
    busy->ChangeState(Mood::Busy, 1);
    machine.ChangeState(Mood::Busy, 1);
    EXPECT_THAT(TakeJournal(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("사용할 상태가 하나도 없습니다.")));
}

TEST_F(StateMachineTest, HandingTheMachineItsOwnStatesAgainKeepsThem)
{
    machine.Init(states, owner, std::string("x"));
    machine.ChangeState(Mood::Calm, 1);
    // The set it holds is a copy, so this is the same states once more.
    machine.Init(states, owner, std::string("y"));
    // Works only if the second `Init`, which releases the states on its way, leaves them adopted
    // and in the set.
    machine.ChangeState(Mood::Busy, 2);
    EXPECT_EQ(machine.CurrentStateKey(), Mood::Busy);
    EXPECT_EQ(states.Count(), 2);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(StateMachineTest, RefusesMissingStatesOwnersAndKeys)
{
    machine.Init(states, nullptr, std::string("x"));
    EXPECT_FALSE(machine.IsInited());
    machine.ChangeState(Mood::Calm, 1);
    // A missing set is refused like an empty one, with the same message.
    machine.Init(nullptr, owner);

    // The set now holds Calm and a null under None. `Init` accepts it without an error, and the
    // null is reported only when a change asks for it, in other words than the absent Busy.
    states.Set(Mood::None, nullptr);
    states.Remove(Mood::Busy);
    machine.Init(states, owner, std::string("x"));
    machine.ChangeState(Mood::Busy, 1);
    machine.ChangeState(Mood::None, 1);
    // Both changes failed before starting anything, so there is still no current state.
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coroutineOwner 가 없습니다."),
                                          HasSubstr("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도"),
                                          HasSubstr("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도"),
                                          HasSubstr("변경할 상태를 찾을 수 없습니다. 변경할 상태: Busy"),
                                          HasSubstr("변경할 상태가 정상이 아닙니다. 변경할 상태: None")));
}

TEST_F(StateMachineTest, StatesRunRoutinesOnTheOwnerOnlyWhileAdopted)
{
    int steps = 0;
    const auto count = [](int& counter) -> Routine {
        for (;;)
        {
            ++counter;
            co_await NextFrame();
        }
    };
    // Before `Init` the state has no owner to run a routine on, so it refuses, and the refused
    // routine adds nothing to the count below.
    EXPECT_FALSE(calm->StartCoroutine(count(steps)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.")));

    machine.Init(states, owner, std::string("x"));
    EXPECT_TRUE(calm->StartCoroutine(count(steps)));
    Step(2);
    // One count when the routine starts and one for each of the two frames.
    EXPECT_EQ(steps, 3);
    owner->Owner().SetActive(false); // the owner's routines end with it
    Step(2);
    // Two more frames add nothing, so the routine has really stopped.
    EXPECT_EQ(steps, 3);
}

} // namespace
