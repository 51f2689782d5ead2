#include "engine/canvas/canvas_image.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"

#include <algorithm>

using namespace Engine;

namespace
{

/// The bar moves one hundredth for each star.
constexpr float kStarShare = 0.01f;
/// The bar starts to fill this long after the stars have arrived.
constexpr float kFillAfterStars = 0.5f;

} // namespace

void UIManager::PlayStartEffect(float currentProgress, int count, Vec3 position)
{
    if (count < 1)
        return;
    GameManager& game = *Singletons::gameManager;
    const Vec2 point = Singletons::followCamera->ChangeWorldToScreen(position);
    const Color color = stageColors[game.StageIndex()];
    // Each star moves the bar a hundredth further; the last one takes it all the way to the progress just
    // counted, so that a finished cafe reads its full hundred.
    const float reached = std::max(game.StageProgress(), currentProgress + static_cast<float>(count - 1) * kStarShare);

    for (int k = 0; k < count; ++k)
    {
        Object& star = Singletons::objectPoolManager->PopFromPool(UIEffectType::Star, {point, 0});
        if (const Ref<CanvasImage> image = star.Get<CanvasImage>())
            image->SetColor(color);
        Tweens::Kill(star);
        star.SetLocalScale(Vec3(0));

        const bool isLast = k == count - 1;
        const float value = isLast ? reached : currentProgress + static_cast<float>(k) * kStarShare;
        progressUI->SetProgress(value, true, startMoveTime + kFillAfterStars);

        const Vec2 spread = Random::InsideUnitCircle() * kStarSpread;
        Tweens::MoveLocal(star, {spread, 0}, kStarPopSeconds);
        const Ref<Object> flying = &star;
        Tweens::Scale(star, kOne, kStarPopSeconds).OnComplete([this, flying] {
            Tweens::Scale(*flying, Vec3(0), startScaleTime).SetEase(startScaleEaseType);
            const Vec3 bar = progressUI->GetCurrentImageTransform()->Position();
            Tweens::Move(*flying, bar, startMoveTime).SetEase(startMoveEaseType).OnComplete([flying] {
                Singletons::objectPoolManager->PushToPool(UIEffectType::Star, *flying);
            });
        });
    }
}
