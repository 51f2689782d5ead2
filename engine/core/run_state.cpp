#include "engine/core/run_state.h"

#include <vector>

namespace Engine
{
namespace
{

/// Built on first use: the registering objects live in other files, whose statics start in no promised order. Never
/// freed, so that a world that is itself a static still finds it when the process ends.
std::vector<std::function<void()>>& Forgets()
{
    static auto& forgets = *new std::vector<std::function<void()>>();
    return forgets;
}

} // namespace

RunState::RunState(std::function<void()> forget)
{
    Forgets().push_back(std::move(forget));
}

void RunState::ForgetAll()
{
    const std::vector<std::function<void()>>& forgets = Forgets();
    for (auto forget = forgets.rbegin(); forget != forgets.rend(); ++forget)
        (*forget)();
}

} // namespace Engine
