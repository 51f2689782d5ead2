/*
 * Reports the player's progress through the tutorial as funnel events, one method per step. All of
 * them end in Send, which fixes the category; PickMoney sends a start and the others an opening.
 * Only the steps for tables 3 and 5 remember on the device that they were sent. Every other call
 * sends its event again, so the callers decide how often a step is reported.
 */
#include "game/core/analytics_manager.h"

#include "engine/device/prefs.h"
#include "framework/analytics/analytics_sender.h"
#include "game/core/singletons.h"

#include <fmt/format.h>

#include <iterator>
#include <string_view>

namespace
{

using Quillet::Core::AnalyticsV2::AnalyticsSender;
using Quillet::Core::AnalyticsV2::Handlers::EFunnelAction;
using Quillet::Core::AnalyticsV2::Handlers::EFunnelCategory;

// These keys are stored on the device; renaming one would make its event go out again on existing
// installations.
constexpr std::string_view kCreateTable3Key = "AnalyticsCreateTable3";
constexpr std::string_view kCreateTable5Key = "AnalyticsCreateTable5";

void Send(EFunnelAction action, std::string_view step)
{
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, step);
}

void Open(std::string_view step)
{
    Send(EFunnelAction::Open, step);
}

/// The flag goes in before the event, so that a crash in between never sends it twice.
void OpenOnce(std::string_view key, std::string_view step)
{
    // A missing key and a stored false both mean that the event is still to be sent.
    if (Engine::Prefs::HasKey(key) && Engine::Prefs::GetBool(key))
        return;
    Engine::Prefs::SetBool(key, true);
    Open(step);
}

} // namespace

void AnalyticsManager::Awake()
{
    Singletons::analyticsManager = Instance();
}

void AnalyticsManager::PickMoney()
{
    Send(EFunnelAction::Start, "Firstopen");
}

void AnalyticsManager::CreateDoor()
{
    Open("Step01");
}

void AnalyticsManager::CreateTable()
{
    Open("Step02");
}

void AnalyticsManager::CreateCoffeeMachine()
{
    Open("Step03");
}

void AnalyticsManager::CreateCounter()
{
    Open("Step04");
}

void AnalyticsManager::TrashPickUp()
{
    Open("Step05");
}

void AnalyticsManager::HireCounter()
{
    Open("Step06");
}

void AnalyticsManager::CreateTable2()
{
    Open("Step07");
}

void AnalyticsManager::CreateHROffice()
{
    Open("Step08");
}

void AnalyticsManager::CreatePlayerOffice()
{
    Open("Step09");
}

void AnalyticsManager::CreateDriveThru()
{
    Open("Step10");
}

void AnalyticsManager::CreatePackageTable()
{
    Open("Step11");
}

void AnalyticsManager::CreateTable3()
{
    OpenOnce(kCreateTable3Key, "Step12");
}

void AnalyticsManager::CreateTable5()
{
    OpenOnce(kCreateTable5Key, "Step13");
}

void AnalyticsManager::OpenStage(int stage)
{
    // The formatting appends, so without this a call with 1 and then one with 2 would send
    // Stage2Stage3.
    _sb.clear();
    fmt::format_to(std::back_inserter(_sb), "Stage{}", stage + 1);
    Open(_sb);
}
