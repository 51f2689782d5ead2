/*
 * Forwards the pause state to the sound system, and registers this object's transform there for as
 * long as the component is enabled.
 */
#include "engine/sound/sound_listener.h"

#include "engine/sound/sound_system.h"

namespace Engine
{

bool SoundListener::IsPaused()
{
    return SoundSystem::Instance().IsListenerPaused();
}

void SoundListener::SetPaused(bool isPaused)
{
    SoundSystem::Instance().SetListenerPaused(isPaused);
}

void SoundListener::OnEnable()
{
    SoundSystem::Instance().AddListener(Transform());
}

void SoundListener::OnDisable()
{
    SoundSystem::Instance().RemoveListener(Transform());
}

} // namespace Engine
