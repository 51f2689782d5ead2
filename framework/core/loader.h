#pragma once

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Engine
{
class Animator;
class CanvasGroup;
class CanvasImage;
class CanvasRect;
class Sprite;
} // namespace Engine

namespace Quillet::Core
{

/// One logo on the loading screen: its animation, its main picture and the smaller pictures around it.
struct LogoInfo
{
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::CanvasImage> _mainLogo;
    Engine::List<Engine::Ref<Engine::CanvasImage>> _subLogos;

    void Fields(Engine::FieldList& fields);
};

/// The maker's logo alone.
struct LogoQuilletOnly
{
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    LogoInfo _quillet;

    void Fields(Engine::FieldList& fields);
};

/// The maker's logo beside a partner's.
struct LogoWithPartner
{
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    LogoInfo _quillet;
    LogoInfo _partner;

    void Fields(Engine::FieldList& fields);
};

/// The loading screen of the first scene: the logo, then a gauge that fills on a budget of a few seconds while the
/// framework starts. Once the framework is up it opens the game scene, waits a little for the first ads, fills the
/// gauge and goes.
class Loader : public Engine::Component
{
public:
    /// The logo animators play this state.
    static constexpr std::string_view kLogoState = "Logo";
    /// Game seconds of the gauge's budget, and how much faster what is left of it runs out at the end.
    static constexpr float kBudgetSeconds = 5;
    static constexpr float kRunOutSpeed = 5;
    /// The longest wait for the first ads, taken from the budget.
    static constexpr float kAdWaitSeconds = 7;
    static constexpr float kLogoSeconds = 1;
    /// The gauge's width when empty, in canvas units.
    static constexpr float kEmptyGaugeWidth = 15;

    /// The scene that the loader opens: the game's.
    static int NextSceneIdx;

    /// True once the loading screen has finished, and from then on.
    static bool IsDone();
    /// Raised once, at the end.
    static Engine::Event<>& OnLoadComplete();

    void Fields(Engine::FieldList& fields) override;

private:
    void Start() override;
    void Update() override;

    Engine::Routine Run();
    Engine::Routine Loading(Engine::Ref<Engine::CanvasGroup> logo,
                            Engine::List<Engine::Ref<Engine::Animator>> animators);
    Engine::Routine RestoreInput();
    void UpdateGauge(float loadingTimer) const;
    void ShowMessage() const;

    Engine::Ref<Engine::CanvasRect> _loadingGauge;
    Engine::Ref<Engine::Object> _bar;
    Engine::Ref<Engine::CanvasImage> _loadingMessage;
    Engine::List<Engine::Asset<Engine::Sprite>> _loadingMessageSprites;
    LogoQuilletOnly _logoQuilletOnly;
    LogoWithPartner _logoWithParnter;

    /// The gauge's empty and full sizes.
    Engine::Vec2 _start{0};
    Engine::Vec2 _end{0};
    bool _isDev = false;
};

} // namespace Quillet::Core
