#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

#include <string_view>

namespace Engine
{
class CanvasGroup;
class CanvasImage;
class CanvasRect;
class Label;
class Slider;
class Sprite;
} // namespace Engine

/// The HUD's bar of the current stage's progress, with a percentage and the icons of this stage and the next. It
/// is normally invisible: it fades in when progress changes or play resumes, stays 10 s and fades out.
class StageProgressUI : public Engine::Component
{
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 10;
    static constexpr float kFillSeconds = 0.5f;
    /// The background fill runs ahead of the bar by this long.
    static constexpr float kBackgroundFillSeconds = 0.25f;
    static constexpr float kPunchAt = 1.4f;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr int kPunchSwings = 5;

    /// Builds the three sequences and hides the bar.
    void Init();
    /// Shows the bar for its hold time; a bar that is already shown stays 10 s more without fading in again.
    void ShowProgress();
    /// Hides the bar at once.
    void HideProgress();
    /// Colours the bar and shows the icons of stage `stageIndex` and of the next one, or the coming-soon icon.
    void SetStage(int stageIndex);
    /// Sets the bar to `value`, from 0 to 1, at once, or tweened after `delay` seconds.
    void SetProgress(float value, bool isUseTween, float delay);
    Engine::Ref<Engine::Object> GetCurrentImageTransform() const { return _currentImageTransform; }

    void Fields(Engine::FieldList& fields) override;

    /// Follows the percentage.
    std::string_view progressText100 = " / 100";

private:
    void WritePercent(int percent);
    void WriteMax();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::CanvasImage> _sliderBackground;
    Engine::Ref<Engine::CanvasImage> _slideImage;
    Engine::Ref<Engine::CanvasGroup> _progressGroup;
    Engine::Ref<Engine::CanvasRect> _progressTransform;
    Engine::Ref<Engine::CanvasImage> _currentImage;
    Engine::Ref<Engine::Object> _currentImageTransform;
    Engine::Ref<Engine::CanvasImage> _nextImage;
    Engine::Ref<Engine::Label> _progressText;
    Engine::List<Engine::Asset<Engine::Sprite>> _progressStageSprites;
    Engine::Asset<Engine::Sprite> _commingsoonSprite;

    Engine::Sequence _sequence;
    Engine::Sequence _fadeSequence;
    Engine::Sequence _fadeSequence2;
};
