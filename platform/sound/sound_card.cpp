#include "platform/sound/sound_card.h"

#include "engine/core/log.h"
#include "platform/sound/open_al_output.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform
{
namespace
{

/// Discards what is written to standard error for as long as it lives.
class ShutStandardError
{
public:
    ShutStandardError()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        _original = dup(STDERR_FILENO);
        if (_original >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~ShutStandardError()
    {
        if (_original < 0)
            return;
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

    ShutStandardError(const ShutStandardError&) = delete;
    ShutStandardError& operator=(const ShutStandardError&) = delete;

private:
    int _original = -1;
};

// The drivers under OpenAL each print their own complaints about a missing card, and offer no common switch.
std::unique_ptr<Engine::SoundOutput> OpenQuietly()
{
    const ShutStandardError shut;
    return OpenAlOutput::Open(alcOpenDevice(nullptr));
}

} // namespace

std::unique_ptr<Engine::SoundOutput> OpenSoundCard()
{
    auto output = OpenQuietly();
    if (!output)
        Engine::Log::Info("No sound card: the game is silent.");
    return output;
}

} // namespace Platform
