#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/assets/asset.h"

namespace Engine
{

/// Plays one clip, with no controller: a punch on an icon, a sign that turns.
class ClipPlayer : public Animated
{
public:
    /// From the beginning. On an inactive object the clip waits until that is activated.
    void Play();
    /// Puts the limbs back as they were placed. So does deactivating the object.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;

    Asset<AnimationClip> _clip;
    bool _playsOnEnable = false;

    Rig _rig;
    double _seconds = 0;
    bool _isPlaying = false;
};

} // namespace Engine
