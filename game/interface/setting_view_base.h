#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_base.h"

namespace Engine
{
class Button;
class CanvasImage;
class CanvasRect;
class Dropdown;
class Label;
class Object;
} // namespace Engine

namespace Tablehop::Game::UI
{

/// The parts of the settings screen that the scene lays out: its rows, close button, title and language list.
class SettingView_Base : public Quillet::UIv2::UIBase // NOLINT(readability-identifier-naming): the scene's name
{
public:
    static constexpr int INDEX_SOUND = 0;  // NOLINT(readability-identifier-naming)
    static constexpr int INDEX_HAPTIC = 1; // NOLINT(readability-identifier-naming)

    /// One switch of the screen.
    struct Setting
    {
        Engine::Ref<Engine::Object> GO_Self;
        Engine::Ref<Engine::CanvasRect> RTF_Self;
        /// Switches the row.
        Engine::Ref<Engine::Button> BTN_Self;
        Engine::Ref<Engine::Object> GO_On;
        Engine::Ref<Engine::Object> GO_Off;
        Engine::Ref<Engine::CanvasImage> IMG_Icon;
        Engine::Ref<Engine::Label> TMP_Caption;
        Engine::Ref<Engine::Label> TMP_On;
        Engine::Ref<Engine::Label> TMP_Off;

        void Fields(Engine::FieldList& fields);
    };

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Sound first, then haptic feedback.
    Engine::List<Setting> LIST_CLS_Setting;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::Label> TMP_Title;
    Engine::Ref<Engine::Dropdown> TDRD_Language;
};

} // namespace Tablehop::Game::UI
