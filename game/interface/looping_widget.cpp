/*
 * Restarts the kept tweens on enabling and pauses them where they are on disabling.
 */
#include "game/interface/looping_widget.h"

void LoopingWidget::OnEnable()
{
    for (const Engine::Tween& tween : _tweens)
        tween.Restart();
}

void LoopingWidget::OnDisable()
{
    for (const Engine::Tween& tween : _tweens)
        tween.Pause();
}
