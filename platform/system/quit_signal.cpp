/*
 * `Catch` installs handlers that do nothing but set an atomic flag, which `HasCome` reads and
 * nothing here clears.
 */
#include "platform/system/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Platform::QuitSignal
{
namespace
{

std::atomic<bool> hasCome = false;

} // namespace

void Catch()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int /*signal*/) { hasCome = true; });
}

bool HasCome()
{
    return hasCome;
}

} // namespace Platform::QuitSignal
