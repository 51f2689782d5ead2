#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

#include <array>

namespace Engine
{
class CanvasImage;
class FieldList;
class Label;
class Object;
} // namespace Engine

/// One picture per boost level, for one decoration of the stage.
struct CapacityBoostADLevelIcon
{
    Engine::List<Engine::Ref<Engine::Object>> levelIcon;

    void Fields(Engine::FieldList& fields);
};

using CapacityBoostLevelIcon = CapacityBoostADLevelIcon;

/// The skate variants of one speed level in a popup: one object per variant.
struct BoostADItemKind
{
    Engine::List<Engine::Ref<Engine::Object>> kind;

    void Fields(Engine::FieldList& fields);
};

/// The skate variants of one speed level in the HUD icon: one image per variant, shown by enabling it.
struct BoostADItemKindForImage
{
    Engine::List<Engine::Ref<Engine::CanvasImage>> kind;

    void Fields(Engine::FieldList& fields);
};

/// The speed popup's pictures for one decoration: a picture per level and its skate variants.
struct MoveSpeedBoostADLevelIcon
{
    Engine::List<Engine::Ref<Engine::Object>> levelIcon;
    Engine::List<BoostADItemKind> playerMoveSpeedItemUI;

    void Fields(Engine::FieldList& fields);
};

/// The speed icon's pictures for one decoration.
struct MoveSpeedBoostLevelIcon
{
    Engine::List<Engine::Ref<Engine::Object>> levelIcon;
    Engine::List<BoostADItemKindForImage> playerMoveSpeedItemUI;

    void Fields(Engine::FieldList& fields);
};

/// A boost offered from a HUD button: its popup with one value and one duration label, the hidden labels that hold
/// their wording, and the HUD button itself.
struct HudBoostPopup
{
    Engine::Ref<Engine::Object> ui;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Label> timeText;
    Engine::Ref<Engine::Label> textTemp;
    Engine::Ref<Engine::Label> timeTextTemp;
    Engine::Ref<Engine::Object> adButton;
};

/// A running boost's HUD icon: a gauge that drains and a five-character countdown.
struct BoostIcon
{
    Engine::Ref<Engine::Object> icon;
    Engine::Ref<Engine::CanvasImage> gauge;
    Engine::Ref<Engine::Label> timeText;
    /// Rewritten in place every frame.
    std::array<char, 5> timeArray{'0', '0', ':', '0', '0'};
    float remaining = 0;
    Engine::Tween tween;
};
