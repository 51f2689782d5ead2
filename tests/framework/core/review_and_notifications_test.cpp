/*
 * Drives the notification scheduler and the store review flow against fake services and reads back
 * what reached them. The notification test fills the shared queue through the reference it is
 * given, then looks at the recorded cancels, messages and channel. The review test answers the
 * fake store by hand, one step at a time, and follows the flow through log lines that the fixture
 * collects by their "Review" prefix.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/inapp_review.h"
#include "framework/core/mobile_notification_register.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

#include <chrono>

using namespace Engine;
using Quillet::Core::InappReview;
using Quillet::Core::MobileNotificationRegister;
using Quillet::Sdk::StoreReview;

namespace
{

class ReviewAndNotificationsTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Log::SetLevel(LogLevel::Info);
        Log::Written().Subscribe(_listener, [this](const LogLine& line) {
            if (line.message.starts_with("Review"))
                reviewLog.push_back(line.message);
        });
    }

    FakeServices services;
    std::vector<std::string> reviewLog;

private:
    // Declared last, so it is destroyed before the reviewLog that the subscribed lambda writes to.
    Referent _listener;
};

TEST_F(ReviewAndNotificationsTest, EveryRunCancelsWhatCameBeforeAndSchedulesTheQueueInOrderOnTheGamesChannel)
{
    // Counts on the queue being empty when the test begins: nothing may be scheduled, while the
    // cancels are still made.
    MobileNotificationRegister::RegistMobileNotification();
    EXPECT_TRUE(services.notifications.scheduled.empty()) << "an empty queue still cancels";
    EXPECT_EQ(services.notifications.cancels, 3);

    // Read once, so that the difference below is exactly twelve hours and shows a fire time passed
    // on unshifted.
    const LocalTime now = Time::Local();
    auto& queued = MobileNotificationRegister::notificationMessageList();
    queued.push_back({"Soon", "Coffee", now + std::chrono::hours(3)});
    queued.push_back({"Later", "Tea", now + std::chrono::hours(12)});
    MobileNotificationRegister::RegistMobileNotification();
    ASSERT_EQ(services.notifications.sent.size(), 2u);
    EXPECT_THAT(services.notifications.scheduled, testing::ElementsAre("Soon", "Later"));
    EXPECT_EQ(services.notifications.sent[1].first.fireTime - now, std::chrono::hours(12)) << "a release build";
    EXPECT_EQ(services.notifications.sent[1].second, "game_channel0");
    const auto& channel = services.notifications.channels.back();
    // Joined into one string, so that a single comparison covers the three texts and a failure
    // prints them together.
    EXPECT_EQ(channel.id + "|" + channel.name + "|" + channel.description,
              "game_channel0|Default Channel|Generic notifications");
    EXPECT_EQ(channel.importance, Quillet::Sdk::LocalNotifications::Importance::Default);
}

TEST_F(ReviewAndNotificationsTest, AReviewIsAskedForEachTimeAndAFailureEndsTheFlowInTheLog)
{
    InappReview::Show();
    EXPECT_EQ(services.appAnalytics.events.at(0).name, "prompt_ratings");
    // The first answer settles the request and the second settles the launch. The log shows the
    // order: the launch begins after the request is complete.
    services.review.Answer();
    services.review.Answer();
    EXPECT_THAT(services.review.launched, testing::ElementsAre("granted"));
    EXPECT_THAT(reviewLog, testing::ElementsAre("Review - Request", "Review - Wait", "Review - Complete",
                                                "Review - LaunchReviewFlow", "Review - LaunchReviewFlow - complete"));

    reviewLog.clear();
    services.review.requestError = StoreReview::ErrorCode::StoreNotFound;
    InappReview::Show();
    // One answer is enough here, since a failed request ends the flow. The launched list keeps its
    // one entry from the first round.
    services.review.Answer();
    EXPECT_EQ(services.review.requests, 2);
    EXPECT_EQ(services.review.launched.size(), 1u);
    EXPECT_EQ(reviewLog.back(), "Review - ErrorCode : $StoreNotFound");

    // The request error has to be cleared again, or the flow would end before it reaches the
    // launch that is to fail this time.
    services.review.requestError = StoreReview::ErrorCode::NoError;
    services.review.launchError = StoreReview::ErrorCode::ErrorLaunchingFlow;
    InappReview::Show();
    services.review.Answer();
    services.review.Answer();
    EXPECT_EQ(reviewLog.back(), "Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

} // namespace
