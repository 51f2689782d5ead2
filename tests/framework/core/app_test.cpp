#include "framework/core/app.h"

#include <gtest/gtest.h>

TEST(App, IsNotInitializedWhileThereIsNone)
{
    EXPECT_FALSE(Quillet::Core::App::IsInitialized());
}
