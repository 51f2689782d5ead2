// PLACEHOLDER: replaced by the real language choice.
#include "framework/core/app.h"

namespace Quillet::Core
{

Engine::SystemLanguage App::Language()
{
    return DEFAULT_LAN;
}
void App::SetLanguage(Engine::SystemLanguage /*language*/) {}
bool App::IsChangedLanguage()
{
    return false;
}
void App::SetIsChangedLanguage(bool /*changed*/) {}

} // namespace Quillet::Core
