#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <utility>

namespace Engine
{
class CanvasGroup;
class CanvasRect;
} // namespace Engine

/// A sign that floats over a station in the world, drawn over all else, turns see-through while it lies over the
/// player on the screen: over his body, his head or his own "MAX", or close enough to that "MAX" to be read with it. A
/// person can then see him behind the counter's board, and two "MAX" signs never stand on or against each other.
/// Needs a `CanvasGroup` on its object.
class SeeThroughSign final : public Engine::Component
{
public:
    /// How much of the sign is left while it lies over the player, unless the data ask for more (an order balloon
    /// keeps enough to be read).
    static constexpr float kSeeThroughAlpha = 0.2f;
    /// Seconds for a whole fade either way, so that a player who brushes past does not make it flicker.
    static constexpr float kFadeSeconds = 0.15f;
    /// Metres round the player's middle that count as him, to either side.
    static constexpr float kPlayerHalfWidth = 0.5f;
    /// Metres from his feet to the top of his head.
    static constexpr float kPlayerHeight = 1.95f;
    /// Metres round the middle of his "MAX", to either side and up and down, that count as it while it shows: its
    /// word and a clear band round it, so that a sign just above or beside it does not read as a second line of it.
    static constexpr float kPlayerSignHalfWidth = 1.0f;
    static constexpr float kPlayerSignHalfHeight = 0.75f;

    /// Where the sign is now, in pixels from the bottom left; empty without a camera.
    Engine::Rect SignOnScreen() const;
    /// Where the player's body stands, and his "MAX" with its band while it shows; empty without a camera or a player,
    /// and the second one empty while his "MAX" is hidden.
    std::pair<Engine::Rect, Engine::Rect> PlayerOnScreen() const;

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LateUpdate() override;

    /// From 0 to 1.
    float _seeThroughAlpha = kSeeThroughAlpha;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::CanvasRect> _rect;
};
