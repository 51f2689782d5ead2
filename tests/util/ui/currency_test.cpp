/*
 * Checks the currency counter of the showroom and the burst of icons that goes with a gain.
 * Amounts are added through static calls, so they reach the counters without naming one; the
 * counter enabled last plays the burst, and its number climbs while icons are absorbed. The
 * fixture builds two such counters from text, and its helpers read the icons in flight and the
 * number shown. The last test works on the effect alone, to see how its pool grows.
 */
#include "engine/canvas/label.h"
#include "tests/engine/canvas/canvas_test.h"
#include "util/ui/currency_effector.h"
#include "util/ui/currency_particle.h"
#include "util/ui/showroom_currency_hud.h"
#include "util/util_components.h"

using namespace Engine;
using namespace Quillet::UI;

namespace
{

class CurrencyTest : public CanvasTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddUtilComponents(setup.componentTypes); }

    void SetUp() override
    {
        CanvasTest::SetUp();
        LoadCanvas(Counter("Coins") + "," + Counter("Coins2"));
        // Only the one enabled last plays bursts: start with just the first.
        Scene::Find("Ui/Coins2")->SetActive(false);
        Step();
    }

    // The doubled braces stand for single ones in the result, so the name is the one thing filled
    // in. "Icon" is the inactive origin of the particles, and the "." in its fields refers to the
    // object itself.
    static std::string Counter(std::string_view name)
    {
        return fmt::format(R"({{"name": "{}", "components": {{"CanvasRect": {{"size": [200, 60]}},
            "ShowroomCurrencyHUD": {{"_fx": "Fx", "_valueTMP": "Value"}}}},
          "children": [
            {{"name": "Value", "components": {{"CanvasRect": {{"size": [200, 60]}}, "Label": {{}}}}}},
            {{"name": "Fx", "components": {{"CanvasRect": {{}}, "CurrencyEffector": {{
                "_particleOrigin": "Icon", "_spread_CenterPoint": "Spread", "_absorb_CenterPoint": "Absorb"}}}},
              "children": [
                {{"name": "Spread", "components": {{"CanvasRect": {{"position": [0, -400]}}}}}},
                {{"name": "Absorb", "components": {{"CanvasRect": {{}}}}}},
                {{"name": "Icon", "active": false, "components": {{"CanvasRect": {{"size": 40}}, "CanvasImage": {{}},
                  "CanvasGroup": {{}}, "CurrencyParticle": {{"_rectTransform": ".", "_icon": ".", "_group": "."}}}}}}
              ]}}
          ]}})",
                           name);
    }

    static CurrencyEffector& Fx(std::string_view counter = "Coins")
    {
        return At<CurrencyEffector>(fmt::format("Ui/{}/Fx", counter));
    }

    static int Flying(std::string_view counter = "Coins")
    {
        int used = 0;
        // Spread and Absorb are children too but carry no particle, which is why the reference is
        // tested before it is used.
        for (const Object& icon : Scene::Find(fmt::format("Ui/{}/Fx", counter))->Children())
            if (const Ref<CurrencyParticle> particle = icon.Get<CurrencyParticle>(); particle && particle->IsUsed())
                ++used;
        return used;
    }

    static std::string Shown(std::string_view counter = "Coins")
    {
        return At<Label>(fmt::format("Ui/{}/Value", counter)).Text();
    }
};

TEST_F(CurrencyTest, AGainFliesInAsIconsWhileTheNumberCountsUpToIt)
{
    EXPECT_EQ(Fx().PoolSize(), 100);
    // The number of icons grows more slowly than the gain: 10 brings 8 icons and 100 brings 30.
    const std::pair<int, int> bursts[] = {{1, 1}, {10, 8}, {100, 30}};
    int64_t total = 0;
    for (const auto& [gain, icons] : bursts)
    {
        ShowroomCurrencyHUD::Add(gain);
        total += gain;
        EXPECT_EQ(Flying(), icons) << gain;
        int arrived = 0;
        // Subscribing after Add loses nothing, as no icon arrives before the next step.
        Fx().OnAbsorbParticle().Subscribe(*Scene::Find("Ui"), [&] { ++arrived; });
        int64_t last = 0;
        for (int frame = 0; frame < 120; ++frame)
        {
            Step();
            const int64_t shown = std::stoll(Shown());
            // While it counts, the number may neither pass the true total nor fall back.
            EXPECT_LE(shown, total);
            EXPECT_GE(shown, last);
            last = shown;
        }
        EXPECT_EQ(arrived, icons);
        EXPECT_EQ(Flying(), 0);
        EXPECT_EQ(Shown(), std::to_string(total));
        // The handler refers to a variable of this pass, so it has to go before the next burst
        // starts.
        Fx().OnAbsorbParticle().Unsubscribe(*Scene::Find("Ui"));
    }
}

TEST_F(CurrencyTest, EveryChangeCountsAndTheCounterEndsOnTheTrueAmount)
{
    ShowroomCurrencyHUD::Add(50);
    ShowroomCurrencyHUD::Add(20); // a second change in the same frame
    RunFor(0.3f);
    ShowroomCurrencyHUD::Add(30);  // while the first gains still count up
    ShowroomCurrencyHUD::Add(-40); // a loss shows at once
    // The three gains are still being counted up. The loss isn't one of them, as it is taken off
    // at once.
    EXPECT_EQ(At<ShowroomCurrencyHUD>("Ui/Coins").PendingCount(), 3);
    EXPECT_LT(std::stoll(Shown()), 10);
    RunFor(2);
    // 50 + 20 + 30 - 40 = 60: overlapping changes must not swallow one another.
    EXPECT_EQ(Shown(), "60");
    EXPECT_EQ(At<ShowroomCurrencyHUD>("Ui/Coins").PendingCount(), 0);
}

TEST_F(CurrencyTest, OnlyTheCounterEnabledLastPlaysAndAnInactiveOneJumps)
{
    Scene::Find("Ui/Coins2")->SetActive(true);
    ShowroomCurrencyHUD::Add(10);
    EXPECT_EQ(Flying("Coins2"), 8);
    EXPECT_EQ(Flying("Coins"), 0);
    // The counter that doesn't play shows the new amount at once, without icons.
    EXPECT_EQ(Shown("Coins"), "10");

    Scene::Find("Ui/Coins2")->SetActive(false);
    ShowroomCurrencyHUD::Add(5);
    // The first counter doesn't take over when the second is switched off, so its number stays at
    // 10 while the amount is 15.
    EXPECT_EQ(Shown("Coins"), "10");
    Scene::Find("Ui/Coins2")->SetActive(true); // it settles on the amount as it comes back
    EXPECT_EQ(Shown("Coins2"), "15");
}

TEST_F(CurrencyTest, APoolThatRunsShortGrowsInBlocksUpToItsCap)
{
    std::vector<std::pair<float, float>> reports;
    const auto report = [&](float shortest, float longest) { reports.emplace_back(shortest, longest); };
    // A count of zero or less plays nothing and doesn't call back, not even a step later.
    Fx().Play(0, report);
    Fx().Play(-5, report);
    Step();
    EXPECT_TRUE(reports.empty());

    // The pool grows by 50: 130 icons in flight need 150. The next 200 would need 330, but the cap
    // is 300, so just 170 of them fly. The last burst finds no free icon at all.
    const struct
    {
        int count;
        int poolAfter;
        int flyingAfter;
    } bursts[] = {{100, 100, 100}, {30, 150, 130}, {200, 300, 300}, {1, 300, 300}};
    for (const auto& burst : bursts)
    {
        Fx().Play(burst.count, report);
        EXPECT_EQ(Fx().PoolSize(), burst.poolAfter) << burst.count;
        EXPECT_EQ(Flying(), burst.flyingAfter) << burst.count;
    }
    // The burst that got no icon reports at once, with zero for both times. The other three report
    // later, while time runs, which makes four.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], std::make_pair(0.0f, 0.0f));
    RunFor(1.5f);
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(Flying(), 0);

    Fx().Play(1, report);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(reports.back().first, 0.7f); // a lone icon flies the longest time
    // Takes back the icons still in flight within the call, without waiting for a step.
    Fx().HideAllParticle();
    EXPECT_EQ(Flying(), 0);
}

} // namespace
