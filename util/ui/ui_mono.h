#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"

namespace Quillet::UI
{

/// The older base of a panel's script: the parts of the panel in numbered lists, and handlers for a derived panel
/// to override. The engine's labels stand for both kinds of text; it has no text input, so `m_If` stays empty.
class UIMono : public Engine::Component
{
public:
    virtual void OnButtonEvent(int /*buttonNumber*/) {}
    virtual void OnInputFieldEnd() {}
    virtual void OnToggleEvent() {}

    static void NULL_Event_UIVisible(bool /*isVisible*/) {}
    static void NULL_Event_UISetWithInt(int /*value*/) {}
    static void NULL_Event_UISetWithInt2(int /*first*/, int /*second*/) {}
    static void NULL_Event_ButtonClickWithIB(int /*number*/, bool /*flag*/) {}
    static void NULL_Event_UISetWithBool(bool /*value*/) {}
    static void NULL_Event_ButtonClickWithString(const std::string& /*text*/) {}

    void Fields(Engine::FieldList& fields) override
    {
        fields("m_Txt", m_Txt);
        fields("m_TMP", m_TMP);
        fields("m_Img", m_Img);
        fields("m_Btn", m_Btn);
        fields("m_Rt", m_Rt);
        fields("m_Go", m_Go);
        fields("m_Transform", m_Transform);
    }

protected:
    Engine::List<Engine::Ref<Engine::Label>> m_Txt;
    Engine::List<Engine::Ref<Engine::Label>> m_TMP;
    Engine::List<Engine::Ref<Engine::CanvasImage>> m_Img;
    Engine::List<Engine::Ref<Engine::Button>> m_Btn;
    Engine::List<Engine::Ref<Engine::CanvasRect>> m_Rt;
    Engine::List<Engine::Ref<Engine::Object>> m_If;
    Engine::List<Engine::Ref<Engine::Object>> m_Go;
    Engine::Ref<Engine::CanvasRect> m_Transform;
};

} // namespace Quillet::UI
