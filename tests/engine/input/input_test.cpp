/*
 * Feeds touches into the input and reads back what later frames show of them. Events wait for a
 * step, so quick taps spread over several frames.
 */
#include "engine/input/input.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class InputTest : public WorldTest
{
protected:
    /// The first finger's phase in each of the next frames, until none is left.
    std::string Phases()
    {
        std::string phases;
        for (Step(); !Input::Touches().empty(); Step())
            phases.append(EnumName(Input::Touches()[0].phase)).append(" ");
        return phases;
    }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen)
{
    for (int tap = 0; tap < 2; ++tap)
    {
        Input::Instance().Press(0, {1, 1});
        Input::Instance().Move(0, {2, 2});
        Input::Instance().Release(0, {3, 3});
    }
    // Press and release take a frame each, so two taps need four; the moves between them add no
    // phase.
    EXPECT_EQ(Phases(), "Began Ended Began Ended ");
}

TEST_F(InputTest, LosingFocusTakesTheFingerAway)
{
    Input::Instance().Press(0, {1, 1});
    Step();
    world->SetFocus(false);
    // A move that comes after the loss must not bring the finger back.
    Input::Instance().Move(0, {2, 2});
    EXPECT_EQ(Phases(), "Canceled ");
}

} // namespace
