#pragma once

namespace Quillet::Core::Audio
{

/// The framework's audio service: the listener, one music source and a pool of effect sources.
class AudioManager
{
public:
    /// Creates the service once; a second call changes nothing.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
};

} // namespace Quillet::Core::Audio
