#pragma once

#include "engine/core/ref.h"
#include "game/core/guide_data.h"
#include "game/core/singleton.h"

namespace Engine
{
class Camera;
} // namespace Engine

class Area;
class GuideArrow;

/// The first stage's tutorial: the index of the current step, which the stage saves, and the showing and hiding of
/// a step's caption, arrow and objects. Whatever completes a step raises `GameManager::GuideInActiveEvent`, and
/// `GuideActiveEvent` when the next one is to appear.
class GuideManager : public Singleton<GuideManager>
{
public:
    /// Subscribes to the two guide events, takes the main camera and sets up the arrow.
    void Init();
    /// Shows the current step, unless its pad costs more than the player has.
    void Active();
    /// Shows the current step if its price held it back when it was last asked for: money that comes otherwise than
    /// from a pile, as a welcome-back claim, brings it as the pile's last bill does.
    void ActiveIfHeldBack();
    /// Hides the step and moves on to the next.
    void InActive();
    void InActiveArrow();
    /// Shows the first entry of the current stage's finish guide.
    void FinalActive();
    /// Whether `target` lies inside the camera's view, above the foot of the screen where the caption lies.
    static bool IsTargetVisible(const Engine::Camera& camera, const Engine::Transform& target);
    void PlayArrowUI();
    void StopArrowUI();

    GuideData& Data() const { return *_data; }
    Engine::Ref<GuideData> DataRef() const { return _data; }
    /// The current step of the current stage; a plain value, saved with the stage.
    int GuideIndex() const { return _currentGuideIndex; }
    void SetGuideIndex(int index) { _currentGuideIndex = index; }
    Engine::Ref<Engine::Object> ArrowTransform() const;

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The bills still to pay on the step's pad; none when it has no pad.
    static int CheckAreaCost(const Guide& step);
    /// How many steps from the current one on the player has done already: a pick-up step whose coffee he carries,
    /// or the first pick-up and stocking once the counter holds coffee.
    int DoneSteps() const;
    /// Moves past the steps done already while a pick-up step shows.
    void PassDoneSteps();
    void Show(const Guide& step);

    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<GuideData> _data;
    int _currentGuideIndex = 0;
    /// The last step asked for cost more than the player had, and was not shown.
    bool _isHeldBack = false;
    /// The step that `Active` last showed, or -1.
    int _shownGuideIndex = -1;
    Engine::Ref<GuideArrow> _guideArrow;
};
