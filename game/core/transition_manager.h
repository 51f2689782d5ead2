#pragma once

#include "game/core/singleton.h"

/// The two-panel curtain that closes over a stage change.
class TransitionManager : public Singleton<TransitionManager>
{
public:
    void TransitionClose() { TransitionClose(transitionTime); }
    void TransitionClose(float time);
    void TransitionOpen() { TransitionOpen(transitionTime); }
    void TransitionOpen(float time);

    void Fields(Engine::FieldList& fields) override;

    /// Seconds.
    float transitionTime = 0.5f;
};
