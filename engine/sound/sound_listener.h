#pragma once

#include "engine/scene/component.h"

namespace Engine
{

/// The ears: positioned sounds are heard from this object, with its +X on the right. Of several listeners the one
/// enabled last hears; with none, the origin does.
class SoundListener final : public Component
{
public:
    /// A pause silences all sound. What was playing still counts as playing, and goes on from where it was.
    static bool IsPaused();
    static void SetPaused(bool isPaused);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
