#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine
{
class CanvasGroup;
class CanvasRect;
} // namespace Engine

/// A sign that floats over a station in the world, drawn over all else, turns see-through while it lies over the
/// player on the screen: over his body, his head or his own "MAX". A person can then see him behind the counter's
/// board, and two "MAX" signs never stand on top of each other. Needs a `CanvasGroup` on its object.
class SeeThroughSign final : public Engine::Component
{
public:
    /// How much of the sign is left while it lies over the player.
    static constexpr float kSeeThroughAlpha = 0.2f;
    /// Seconds for a whole fade either way, so that a player who brushes past does not make it flicker.
    static constexpr float kFadeSeconds = 0.15f;
    /// Metres round the player's middle that count as him, to either side.
    static constexpr float kPlayerHalfWidth = 0.5f;
    /// Metres from his feet to the top of his head, and to the top of his "MAX" while it shows.
    static constexpr float kPlayerHeight = 1.95f;
    static constexpr float kPlayerSignTop = 2.8f;

    /// Where the sign and the player are now, in pixels from the bottom left; empty without a camera or a player.
    Engine::Rect SignOnScreen() const;
    Engine::Rect PlayerOnScreen() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::CanvasRect> _rect;
};
