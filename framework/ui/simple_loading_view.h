#pragma once

#include "engine/core/callback.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "framework/ui/simple_loading_settings.h"

namespace Engine
{
class CanvasGroup;
class CanvasImage;
class CanvasRect;
} // namespace Engine

namespace Quillet::Util
{

/// The loading overlay on the screen: a full cover that fades in and out, and a smaller one whose icon spins. The
/// two are never shown together. Every callback given to a fade is called exactly once: when its fade ends, when a
/// later fade takes over, or at once when there is nothing to change.
class SimpleLoadingView final : public Engine::Component
{
public:
    /// The parts of one of the two overlays, as the template names them.
    struct ScreenInfo
    {
        Engine::Ref<Engine::Object> Self;
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
        /// The cover.
        Engine::Ref<Engine::CanvasImage> Dimd;
        /// The picture of the full cover, or the icon of the partial one.
        Engine::Ref<Engine::CanvasImage> Thumbnail;
        Engine::Ref<Engine::CanvasRect> ThumbnailRtf;

        void Fields(Engine::FieldList& fields);
    };

    /// Gives the covers their colours and pictures, and hides both overlays.
    void Init(const SimpleLoadingSettings& settings);

    void ShowFullOfScreen(Engine::Callback<> doneCallback);
    void HideFullOfScreen(Engine::Callback<> doneCallback);
    /// Refused while the full cover is visible.
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    /// From the start of the fade-in until a fade-out starts.
    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }

    const ScreenInfo& FullOfScreenParts() const { return _fullOfScreen; }
    const ScreenInfo& PartsOfScreenParts() const { return _partsOfScreen; }

    void Fields(Engine::FieldList& fields) override;

private:
    /// Stops the running fade, if any, and calls back whoever waited for it.
    void FinishFullOfScreen();
    void StartFade(bool isShowing, float duration, Engine::Callback<> doneCallback);
    Engine::Routine Fade(bool isShowing, float duration);
    void SetOpacity(float alpha) const;
    Engine::Routine Spin(float speed);
    Engine::Routine HoldStill();

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    SimpleLoadingSettings _settings;
    Engine::Callback<> _doneCallback_fullOfScreen;
    Engine::RoutineHandle _coFullOfScreen;
    Engine::RoutineHandle _coPartsOfScreen;
    /// Degrees; falls from 0 towards -360, which turns the icon clockwise.
    float _rotZ_partsOfScreenIcon = 0;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

} // namespace Quillet::Util
