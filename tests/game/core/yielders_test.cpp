/*
 * Checks that waits are shared by duration, and that a reference to one stays good while 200 more
 * are asked for.
 */
#include "game/core/yielders.h"

#include <gtest/gtest.h>

TEST(Yielders, SharesOneWaitPerDuration)
{
    const Engine::Wait& half = Yielders::WaitForSeconds(0.5f);
    EXPECT_EQ(&Yielders::WaitForSeconds(0.5f), &half);
    EXPECT_NE(&Yielders::WaitForSeconds(0.2f), &half);
    for (int i = 0; i < 200; ++i)
        Yielders::WaitForSeconds(static_cast<float>(i));
    EXPECT_EQ(&Yielders::WaitForSeconds(0.5f), &half) << "a wait stays where it is as the cache grows";
}
