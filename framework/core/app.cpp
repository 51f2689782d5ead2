// PLACEHOLDER: replaced by the real start-up object.
#include "framework/core/app.h"

namespace Quillet::Core
{

bool App::IsInitialized()
{
    return false;
}
Engine::RoutineHandle App::Coroutine(Engine::Routine /*routine*/)
{
    return nullptr;
}
void App::CancelCoroutine(Engine::RoutineHandle /*handle*/) {}
void App::RegistDontDestroy() {}

} // namespace Quillet::Core
