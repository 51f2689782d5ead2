#pragma once

#include "engine/device/system_language.h"
#include "engine/device/wall_clock.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <memory>

namespace Engine
{
struct LogLine;
}

namespace Quillet::Core
{

class SlackLogger;

/// The framework's start-up object. It lives in the loading scene, survives every later scene load and brings the
/// services up one step a frame; the loading screen waits for `IsInitialized` before it opens the game.
class App : public Engine::Component
{
public:
    // NOLINTNEXTLINE(readability-identifier-naming): the name that the language choice knows it by
    static constexpr Engine::SystemLanguage DEFAULT_LAN = Engine::SystemLanguage::English;
    /// A resume after a longer pause tells the social SDK that the game was opened again.
    static constexpr double kReactivateSeconds = 5;
    /// A resume after a longer pause may ask for an interstitial, when that is switched on.
    static constexpr double kPauseAdSeconds = 90;
    /// Game seconds that the start gives the app analytics service's dependency check.
    static constexpr float kDependencyCheckSeconds = 15;

    App();
    ~App() override;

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

private:
    void Awake() override;
    void Start() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    void InitErrorSender();
    void LogMessageReceiver(const Engine::LogLine& line) const;
    void StartAttribution() const;

    Engine::Routine StartUp();
    Engine::Routine InitFirebase();

    std::unique_ptr<SlackLogger> _slack;
    Engine::LocalTime _pausedTime{};
    bool _isInitialized = false;
    /// Set while the static tables are loading.
    bool _isLoadingTables = false;
};

} // namespace Quillet::Core
