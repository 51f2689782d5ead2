#pragma once

#include "engine/device/system_language.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Quillet::Core
{

/// The framework's start-up object. It lives in the loading scene, survives every later scene load and brings the
/// services up one step a frame; the loading screen waits for `IsInitialized` before it opens the game.
class App : public Engine::Component
{
public:
    static constexpr Engine::SystemLanguage DEFAULT_LAN = Engine::SystemLanguage::English;

    /// True once the one live instance has brought every service up; false while there is none.
    static bool IsInitialized();

    /// Runs a routine on the start-up object for framework classes that are no components.
    static Engine::RoutineHandle Coroutine(Engine::Routine routine);
    static void CancelCoroutine(Engine::RoutineHandle handle);
    /// Activates the start-up object and keeps it across scene loads.
    static void RegistDontDestroy();

    /// The player's language, stored in the preferences; English until one is chosen.
    static Engine::SystemLanguage Language();
    static void SetLanguage(Engine::SystemLanguage language);
    /// Whether a language has ever been set, by the first-run pick or by the player.
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);
};

} // namespace Quillet::Core
