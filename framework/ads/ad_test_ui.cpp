#include "framework/ads/ad_test_ui.h"

#include "engine/core/log.h"

#include <utility>

namespace Quillet::Ads
{
namespace
{

bool isOpen = false;

} // namespace

void AdTestUI::Create()
{
    if (std::exchange(isOpen, true))
        return;
    // The panel itself comes with the ad service's test tools; until then a development build only notes the gesture.
    Engine::Log::Info("The ad test panel was asked for");
}

bool AdTestUI::IsOpen()
{
    return isOpen;
}

} // namespace Quillet::Ads
