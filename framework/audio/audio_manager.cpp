// PLACEHOLDER: replaced by the real audio service.
#include "framework/audio/audio_manager.h"

namespace Quillet::Core::Audio
{

void AudioManager::Init(int /*sfxPoolingCount*/, int /*autoClearCondition*/, int /*autoClearTargetCount*/) {}

} // namespace Quillet::Core::Audio
