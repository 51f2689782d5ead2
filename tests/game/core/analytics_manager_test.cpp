/*
 * Checks three things around the cafe game's analytics and reminders: which funnel steps the
 * milestone calls send, when the local push messages fall due, and which language table their
 * texts come from. The milestone test reads back the sender's shared list of sent events, so its
 * exact comparison needs that list to hold nothing from before. Once-only milestones keep their
 * flag in Prefs, which the test both reads and sets. The reminder test likewise reads a shared
 * queue after registration fills it.
 */
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/core/mobile_notification_register.h"
#include "game/core/analytics_manager.h"
#include "game/core/local_push_msg.h"
#include "game/game_components.h"
#include "tests/support/world_test.h"

#include <chrono>

using namespace Engine;
using Quillet::Core::AnalyticsV2::AnalyticsSender;
using Quillet::Core::AnalyticsV2::Handlers::EFunnelAction;
using Quillet::Core::AnalyticsV2::Handlers::EFunnelCategory;

namespace
{

class AnalyticsManagerTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    // Returns the event logs in the order they were sent, checking on the way that each went out
    // under the Tutorial category.
    static std::vector<std::string> Steps()
    {
        std::vector<std::string> steps;
        for (const auto& sent : AnalyticsSender::FunnelEvent().SentEvents())
        {
            EXPECT_EQ(sent.category, EFunnelCategory::Tutorial);
            steps.push_back(sent.eventLog);
        }
        return steps;
    }
};

TEST_F(AnalyticsManagerTest, SendsEachMilestoneUnderItsStepAndTheOnceOnlyOnesOnce)
{
    LoadScene(R"([{"name": "Managers", "components": {"AnalyticsManager": {}}}])");
    AnalyticsManager& analytics = At<AnalyticsManager>("Managers");
    analytics.PickMoney();
    EXPECT_EQ(AnalyticsSender::FunnelEvent().SentEvents().back().action, EFunnelAction::Start);
    analytics.CreateHROffice();
    EXPECT_EQ(AnalyticsSender::FunnelEvent().SentEvents().back().action, EFunnelAction::Open);
    analytics.CreatePlayerOffice();
    analytics.OpenStage(1);
    analytics.CreateTable3();
    analytics.CreateTable3();
    // Six calls give five entries: OpenStage(1) is logged as Stage2, and the second CreateTable3
    // adds nothing.
    EXPECT_THAT(Steps(), testing::ElementsAre("Firstopen", "Step08", "Step09", "Stage2", "Step12"));

    // The flag is the installation's memory: one stored by an earlier run stops the event too.
    EXPECT_TRUE(Prefs::GetBool("AnalyticsCreateTable3"));
    Prefs::SetBool("AnalyticsCreateTable5", true);
    analytics.CreateTable5();
    EXPECT_EQ(Steps().back(), "Step12");
}

TEST_F(AnalyticsManagerTest, QueuesTwoDifferentRemindersDueInThreeAndTwelveHours)
{
    LoadScene("[]");
    auto& queued = Quillet::Core::MobileNotificationRegister::notificationMessageList();
    // Taken before registering, so the exact differences below hold only while the clock stands
    // still between the two.
    const LocalTime now = Time::Local();
    LocalPushMsg::RegistMobileNotifications();
    ASSERT_EQ(queued.size(), 2u);
    // Title and text are compared joined, so two reminders may share one of them but not both.
    EXPECT_NE(queued[0].title + queued[0].msg, queued[1].title + queued[1].msg);
    EXPECT_EQ(queued[0].tm - now, std::chrono::hours(3));
    EXPECT_EQ(queued[1].tm - now, std::chrono::hours(12));
}

TEST_F(AnalyticsManagerTest, LanguagesWithoutATableOfTheirOwnReadEnglish)
{
    using enum SystemLanguage;
    const auto english = LocalPushMsg::MessagesOf(English);
    // Equal first titles show the fallback: Spanish and Simplified Chinese read English, while
    // Traditional Chinese has its own text.
    EXPECT_EQ(LocalPushMsg::MessagesOf(Spanish)[0].title, english[0].title);
    EXPECT_EQ(LocalPushMsg::MessagesOf(ChineseSimplified)[0].title, english[0].title);
    EXPECT_EQ(LocalPushMsg::MessagesOf(Korean)[0].title, "☕커피 한 잔 어때요? ☕");
    EXPECT_EQ(LocalPushMsg::MessagesOf(ChineseTraditional)[0].body, "美式咖啡適合你，拿鐵適合你！");
    // The cafe names stand in every table.
    for (const SystemLanguage language : {French, German, Japanese, Korean, Portuguese, ChineseTraditional})
        EXPECT_NE(LocalPushMsg::MessagesOf(language)[11].title.find("👏Star Ducks👏"), std::string_view::npos);
}

} // namespace
