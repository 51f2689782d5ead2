#pragma once

#include "engine/core/ref.h"
#include "game/core/singleton.h"

namespace Engine
{
class CanvasGroup;
class CanvasRect;
} // namespace Engine

/// The two-panel curtain that closes over a stage change or a trip to the world map, with the halves of an emblem on
/// the panels' edges and a wobbling decoration.
class TransitionManager : public Singleton<TransitionManager>
{
public:
    /// Ignored while the curtain still moves.
    void TransitionClose() { TransitionClose(transitionTime); }
    void TransitionClose(float time);
    void TransitionOpen() { TransitionOpen(transitionTime); }
    void TransitionOpen(float time);
    /// A full-screen fade that blocks touches while it is dark; nothing uses it at present.
    void FadeOut() { FadeOut(transitionTime); }
    void FadeOut(float time);
    void FadeIn() { FadeIn(transitionTime); }
    void FadeIn(float time);

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::CanvasRect> leftTransfom;
    Engine::Ref<Engine::CanvasRect> rightTransfom;
    Engine::Ref<Engine::CanvasRect> leftIconTransfom;
    Engine::Ref<Engine::CanvasRect> rightIconTransfom;
    Engine::Ref<Engine::CanvasRect> rightDecoTransfom;
    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
    /// Seconds.
    float transitionTime = 0.5f;

protected:
    void Awake() override;

private:
    /// How far from the centre the halves rest while open: past the edges of a screen of any width.
    float OpenPosition() const;
};
