/*
 * On waking, hands the averaging settings to the meter, then sets its visibility.
 */
#include "util/diagnostics/frame_helper_setup.h"

#include "util/diagnostics/frame_helper.h"

namespace Quillet::Util
{

void FrameHelperSetup::Awake()
{
    FrameHelper::Init(_useAvg, _avgCount);
    FrameHelper::Visible = _visible;
}

} // namespace Quillet::Util
