#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace Engine
{
class CanvasImage;
class Label;
class Object;
} // namespace Engine

/// What the interface shows of one level of an upgrade panel: the card, its two price labels, a dot per level and
/// the covers over its buy and ad buttons.
struct UpgradeSlotView
{
    Engine::Ref<Engine::Object> slot;
    /// On the buy button.
    Engine::Ref<Engine::Label> priceText;
    /// On the disabled cover over the buy button.
    Engine::Ref<Engine::Label> disableButtonPriceText;
    Engine::List<Engine::Ref<Engine::CanvasImage>> points;
    /// Over the buy button while the player cannot pay.
    Engine::Ref<Engine::Object> disableButton;
    /// Over the ad button; only the staff capacity and speed slots have one.
    Engine::Ref<Engine::Object> adDisableButton;
    Engine::Ref<Engine::Object> maxButton;
    Engine::Ref<Engine::Object> adMaxButton;
    /// Flashes when a level is applied.
    Engine::Ref<Engine::Object> effect;
};
