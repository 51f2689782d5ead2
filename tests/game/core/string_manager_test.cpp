/*
 * Checks that a known key comes back unchanged and an unknown one gives an empty string, with
 * upper and lower case told apart.
 */
#include "game/core/string_manager.h"

#include <gtest/gtest.h>

TEST(StringManager, LetsOnlyKnownKeysThroughExactly)
{
    EXPECT_EQ(StringManager::ChangeKey("Max"), "Max");
    EXPECT_EQ(StringManager::ChangeKey("Cafe_Name3"), "Cafe_Name3");
    EXPECT_EQ(StringManager::ChangeKey("World_Map_Title"), "World_Map_Title");
    EXPECT_EQ(StringManager::ChangeKey("max"), "");
    EXPECT_EQ(StringManager::ChangeKey("Cafe_Name4"), "");
    EXPECT_EQ(StringManager::ChangeKey(""), "");
}
