#pragma once

#include "engine/scene/component.h"

/// The HUD's progress bar with the current and next stage's icons.
class StageProgressUI : public Engine::Component
{
public:
    void SetStage(int stage);
    /// Fades the bar in and restarts its hold-then-fade.
    void ShowProgress();
    void SetProgress(float value, bool useTween, float delay);

    void Fields(Engine::FieldList& fields) override;
};
