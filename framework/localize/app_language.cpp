#include "engine/core/run_state.h"
#include "engine/device/prefs.h"
#include "framework/core/app.h"

namespace Quillet::Core
{

namespace
{

using Engine::SystemLanguage;

/// Both preferences hold integers: the language's number, and 1 once a language was chosen.
constexpr std::string_view kLanguageKey = "qz_l";
constexpr std::string_view kChangedLanguageKey = "qz_cl";

/// Read from the preferences on first use and kept for the run.
SystemLanguage language = SystemLanguage::Unknown;
const Engine::RunState forgetLanguage([] { language = SystemLanguage::Unknown; });

} // namespace

Engine::SystemLanguage App::Language()
{
    if (language == SystemLanguage::Unknown)
    {
        const int stored = Engine::Prefs::GetInt(kLanguageKey, static_cast<int>(DEFAULT_LAN));
        // "Unknown" is no language of the texts: it would show every key as it is, and read again each time.
        const bool known = stored >= 0 && stored < static_cast<int>(SystemLanguage::Unknown);
        language = known ? static_cast<SystemLanguage>(stored) : DEFAULT_LAN;
    }
    return language;
}

void App::SetLanguage(Engine::SystemLanguage value)
{
    if (value == Language())
        return;
    language = value;
    Engine::Prefs::SetInt(kLanguageKey, static_cast<int>(value));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage()
{
    return Engine::Prefs::GetInt(kChangedLanguageKey) == 1;
}

void App::SetIsChangedLanguage(bool changed)
{
    Engine::Prefs::SetInt(kChangedLanguageKey, changed ? 1 : 0);
}

} // namespace Quillet::Core
